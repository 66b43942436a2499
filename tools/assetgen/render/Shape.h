#pragma once

#include <functional>
#include <vector>

#include "render/Geometry.h"

namespace lumora::assetgen {

// A region of the plane as a signed distance: negative inside, positive
// outside, in pixels. Distances give anti-aliased edges, outlines of any
// width and bevel normals from one description. The bounds limit where the
// shape is evaluated, so many small shapes on a large picture stay cheap.
class Shape {
  public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, Box bounds);

    float distance(Vec2 p) const { return _distance(p); }
    const Box& bounds() const { return _bounds; }

    // Offsets the edge outward by d pixels (inward when negative).
    Shape grown(float d) const;
    // A band of the given width centred on the edge.
    Shape stroke(float width) const;
    Shape translated(Vec2 offset) const;
    // Rotates about a point, in radians clockwise.
    Shape rotated(float angle, Vec2 about) const;

  private:
    Distance _distance;
    Box _bounds;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry);
Shape roundedRect(Box box, float radius);
Shape capsule(Vec2 a, Vec2 b, float radius);
Shape polygon(std::vector<Vec2> points);
// A stroke along an open path, round caps.
Shape polyline(std::vector<Vec2> points, float width);
Shape ring(Vec2 centre, float outer, float inner);
// A regular star; angle 0 puts a point straight up.
Shape star(Vec2 centre, float outer, float inner, int points, float angle = 0);
// A pie slice between two angles (clockwise from up).
Shape wedge(Vec2 centre, float radius, float from, float to);
Shape halfPlaneBelow(float y);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
// Unites with a rounded join of radius k, for organic outlines.
Shape smoothUnite(const Shape& a, const Shape& b, float k);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);

// Points along a cubic Bezier curve, both ends included.
std::vector<Vec2> bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps);
// Points along a circular arc between two angles, both ends included.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float from, float to, int steps);

}  // namespace lumora::assetgen
