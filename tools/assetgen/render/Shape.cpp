/*
 * Builds signed distance functions for basic figures and combines them into new ones. Each
 * operation returns a fresh Shape whose lambda holds copies of its operands' functions, so a
 * finished shape is a tree of closures with no shared state. The bounds are worked out once, while
 * the tree is built; the distance is computed per point, from the outermost operation inwards. A
 * new operation has to supply both, and its box must cover every point where its distance is
 * negative.
 */
#include "render/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lumora::assetgen {

Shape::Shape(Distance distance, Box bounds) : _distance(std::move(distance)), _bounds(bounds) {}

// Subtracting d moves the zero line: a circle of radius 10 grown by 2 has its edge at 12. A
// negative d leaves the box as it was, which still covers the smaller shape.
Shape Shape::grown(float d) const {
    return Shape([f = _distance, d](Vec2 p) { return f(p) - d; },
                 _bounds.expanded(std::max(d, 0.0f)));
}

// The absolute value folds inside and outside together, so with width 4 the points within 2 pixels
// of the old edge turn negative.
Shape Shape::stroke(float width) const {
    const float half = width / 2;
    return Shape([f = _distance, half](Vec2 p) { return std::abs(f(p)) - half; },
                 _bounds.expanded(half));
}

Shape Shape::translated(Vec2 offset) const {
    const Box b{_bounds.x0 + offset.x, _bounds.y0 + offset.y, _bounds.x1 + offset.x,
                _bounds.y1 + offset.y};
    // The query point moves back rather than the shape moving forward.
    return Shape([f = _distance, offset](Vec2 p) { return f(p - offset); }, b);
}

Shape Shape::rotated(float angle, Vec2 about) const {
    const Vec2 c = _bounds.centre();
    // Half the diagonal reaches every corner at any angle, so a square of that half-size around
    // the turned centre is enough. A 6 by 8 box gives r = 5 and a 10 by 10 result.
    const float r = length(Vec2{_bounds.width(), _bounds.height()}) / 2;
    const Vec2 nc = assetgen::rotated(c, about, angle);
    // Turning the point by -angle undoes the rotation. The qualifier is needed because the member
    // of the same name hides the free function.
    return Shape(
        [f = _distance, angle, about](Vec2 p) { return f(assetgen::rotated(p, about, -angle)); },
        Box::around(nc, r, r));
}

Shape circle(Vec2 centre, float radius) {
    return Shape([centre, radius](Vec2 p) { return length(p - centre) - radius; },
                 Box::around(centre, radius, radius));
}

Shape ellipse(Vec2 centre, float rx, float ry) {
    // First-order distance estimate; exact enough for a one-pixel edge.
    return Shape(
        [centre, rx, ry](Vec2 p) {
            const Vec2 d = p - centre;
            // k0 is 1 on the edge, and k1 / k0 is the slope of k0, so the result is (k0 - 1)
            // divided by that slope. At twice rx along the x axis, k0 = 2 and k1 = 2 / rx, which
            // gives rx.
            const float k0 = length(Vec2{d.x / rx, d.y / ry});
            const float k1 = length(Vec2{d.x / (rx * rx), d.y / (ry * ry)});
            // At the centre both lengths are zero and the quotient would be undefined; the nearest
            // edge is the smaller radius away.
            if (k1 <= 0) {
                return -std::min(rx, ry);
            }
            return k0 * (k0 - 1) / k1;
        },
        Box::around(centre, rx, ry));
}

Shape roundedRect(Box box, float radius) {
    const Vec2 c = box.centre();
    const Vec2 half{box.width() / 2, box.height() / 2};
    // A radius above half a side would turn the inner rectangle inside out. A 100 by 20 box with
    // radius 30 gets r = 10, a pill.
    const float r = std::min({radius, half.x, half.y});
    return Shape(
        [c, half, r](Vec2 p) {
            // The absolute values fold the four corners into one. q is measured from the corner of
            // the rectangle left after shrinking by r.
            const Vec2 q{std::abs(p.x - c.x) - half.x + r, std::abs(p.y - c.y) - half.y + r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        box);
}

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    // Clamping h keeps the nearest point on the segment, which gives strokes their round ends. A
    // zero-length segment becomes the point a.
    const float h = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0.0f;
    return length(pa - ba * h);
}

Box boundsOf(const std::vector<Vec2>& points) {
    // Starts inside out so that the first point sets all four sides.
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The centre, both arc ends, and whichever of the four compass points the
// arc passes: thin wedges get thin bounds.
Box wedgeBounds(Vec2 centre, float radius, float from, float to) {
    std::vector<Vec2> pts{centre, polar(centre, radius, from), polar(centre, radius, to)};
    // Starts at the first quarter turn not before from. For 0.5 to 2.0 radians only quarter 1, at
    // about 1.57, is added.
    for (int quarter = static_cast<int>(std::ceil(from / (kPi / 2)));
         static_cast<float>(quarter) * kPi / 2 <= to; ++quarter) {
        pts.push_back(polar(centre, radius, static_cast<float>(quarter) * kPi / 2));
    }
    return boundsOf(pts);
}

}  // namespace

Shape capsule(Vec2 a, Vec2 b, float radius) {
    const Box box =
        Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
            .expanded(radius);
    return Shape([a, b, radius](Vec2 p) { return segmentDistance(p, a, b) - radius; }, box);
}

Shape polygon(std::vector<Vec2> points) {
    const Box box = boundsOf(points);
    return Shape(
        [pts = std::move(points)](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            const std::size_t n = pts.size();
            // j trails i and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 a = pts[j];
                const Vec2 b = pts[i];
                best = std::min(best, segmentDistance(p, a, b));
                // Even-odd rule: each edge crossed to the right of p flips inside. The first test
                // also rejects horizontal edges, which would divide by zero in the second.
                if ((b.y > p.y) != (a.y > p.y) &&
                    p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                    inside = !inside;
                }
            }
            return inside ? -best : best;
        },
        box);
}

Shape polyline(std::vector<Vec2> points, float width) {
    const float half = width / 2;
    const Box box = boundsOf(points).expanded(half);
    return Shape(
        [pts = std::move(points), half](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < pts.size(); ++i) {
                best = std::min(best, segmentDistance(p, pts[i - 1], pts[i]));
            }
            return best - half;
        },
        box);
}

Shape ring(Vec2 centre, float outer, float inner) {
    // With outer 10 and inner 6, mid is 8 and half is 2; a point at radius 7 gets -1.
    const float mid = (outer + inner) / 2;
    const float half = (outer - inner) / 2;
    return Shape([centre, mid, half](Vec2 p) { return std::abs(length(p - centre) - mid) - half; },
                 Box::around(centre, outer, outer));
}

Shape star(Vec2 centre, float outer, float inner, int points, float angle) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(
            polar(centre, r, angle + kPi * static_cast<float>(i) / static_cast<float>(points)));
    }
    return polygon(std::move(pts));
}

Shape wedge(Vec2 centre, float radius, float from, float to) {
    const Vec2 a = polar(centre, radius, from);
    const Vec2 b = polar(centre, radius, to);
    const float span = to - from;
    return Shape(
        [centre, radius, from, span, a, b](Vec2 p) {
            const Vec2 d = p - centre;
            const float r = length(d);
            // Clockwise angle from up, measured from the wedge's first edge.
            float turn = std::atan2(d.x, -d.y) - from;
            // Wraps the angle into one turn, so a wedge may span the seam of atan2: an angle of -3
            // with from = 3 gives -6, which becomes about 0.28.
            turn -= 2 * kPi * std::floor(turn / (2 * kPi));
            const bool withinAngle = turn <= span;
            float best = std::min(segmentDistance(p, centre, a), segmentDistance(p, centre, b));
            // Outside the angle the nearest arc point is one of its ends, already covered by the
            // straight sides.
            if (withinAngle) {
                best = std::min(best, std::abs(r - radius));
            }
            return withinAngle && r < radius ? -best : best;
        },
        wedgeBounds(centre, radius, from, to));
}

Shape halfPlaneBelow(float y) {
    const float big = 1e5f;
    // y grows downwards, so points below the line have the larger y and a negative distance.
    return Shape([y](Vec2 p) { return y - p.y; }, Box{-big, y, big, big});
}

Shape unite(const Shape& a, const Shape& b) {
    // The edge is exact, but where the shapes overlap the minimum can understate the depth.
    return Shape([a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); },
                 a.bounds().united(b.bounds()));
}

Shape unite(const std::vector<Shape>& shapes) {
    Box box;
    for (const Shape& s : shapes) {
        box = box.united(s.bounds());
    }
    return Shape(
        [shapes](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            for (const Shape& s : shapes) {
                best = std::min(best, s.distance(p));
            }
            return best;
        },
        box);
}

Shape smoothUnite(const Shape& a, const Shape& b, float k) {
    return Shape(
        [a, b, k](Vec2 p) {
            const float da = a.distance(p);
            const float db = b.distance(p);
            // h is 1 where a is nearer by k or more and 0 where b is, leaving a plain minimum
            // there. With k = 8 and both distances 1, h is 0.5 and the result 1 - 2 = -1, so the
            // join fills in. k must not be zero.
            const float h = clamp01(0.5f + 0.5f * (db - da) / k);
            return mixf(db, da, h) - k * h * (1 - h);
        },
        a.bounds().united(b.bounds()).expanded(k));
}

Shape intersect(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); },
                 a.bounds().intersected(b.bounds()));
}

Shape subtract(const Shape& a, const Shape& b) {
    // Negating b swaps its inside and outside. Cutting cannot enlarge a, so its bounds still hold.
    return Shape([a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }, a.bounds());
}

// Returns steps + 1 points; steps must be at least 1 because t is divided by it.
std::vector<Vec2> bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        pts.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                      p3 * (t * t * t));
    }
    return pts;
}

std::vector<Vec2> arcPoints(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(polar(centre, radius, mixf(from, to, t)));
    }
    return pts;
}

}  // namespace lumora::assetgen
