/*
 * Builds grids of per-pixel coverage from shapes and derives new ones from them by blurring,
 * growing, resampling and combining. Each derived mask is a fresh copy, and its source stays
 * unchanged. Blurring and growing find the box around the visible ink and work only there plus a
 * margin, while resampling maps the covered box through the inverse transform to learn which
 * destination pixels to visit. Pixel centres sit at half-integer coordinates. Combining two masks
 * pairs their values by flat index, so both must have the same size.
 */
#include "render/Mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lumora::assetgen {

Affine Affine::around(Vec2 centre, float angle, float shearX) {
    // Destination to source: undo the rotation, then undo the shear.
    const float cs = std::cos(-angle);
    const float sn = std::sin(-angle);
    const Affine toOrigin{1, 0, 0, 1, -centre.x, -centre.y};
    const Affine unrotate{cs, -sn, sn, cs, 0, 0};
    // With y down, a positive shearX leans the top to the right: 10 pixels above the centre with a
    // shear of 0.2, the source is read 2 pixels further left.
    const Affine unshear{1, shearX, 0, 1, 0, 0};
    const Affine back{1, 0, 0, 1, centre.x, centre.y};
    return toOrigin.then(unrotate).then(unshear).then(back);
}

// The result applies this transform first and n second, which is the matrix product n * this.
// Swapping the two changes the result.
Affine Affine::then(const Affine& n) const {
    return Affine{n.a * a + n.b * c, n.a * b + n.b * d,          n.c * a + n.d * c,
                  n.c * b + n.d * d, n.a * tx + n.b * ty + n.tx, n.c * tx + n.d * ty + n.ty};
}

Mask::Mask(int width, int height, float value)
    : _width(width), _height(height), _values(static_cast<std::size_t>(width * height), value) {}

Mask Mask::of(const Shape& shape, int width, int height) {
    Mask m(width, height);
    // Coverage reaches half a pixel beyond the outline, so the bounds are widened before rounding.
    // Pixels outside the box keep the zero they were created with.
    const Box b = shape.bounds().expanded(1.5f);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(b.x1)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d =
                shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Turns signed distance into an edge one pixel wide: 0.5 on the outline, 1 from half a
            // pixel inside, 0 from half a pixel outside, and 0.3 at a distance of 0.2.
            m.at(x, y) = clamp01(0.5f - d);
        }
    }
    return m;
}

float Mask::sample(Vec2 p) const {
    // Moving by half a pixel puts pixel centres on whole numbers, so sampling at 3.5 returns pixel
    // 3 unmixed. Floor, unlike a plain cast, also rounds correctly left of and above zero.
    const float fx = p.x - 0.5f;
    const float fy = p.y - 0.5f;
    const int x = static_cast<int>(std::floor(fx));
    const int y = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x);
    const float ty = fy - static_cast<float>(y);
    auto get = [this](int xi, int yi) {
        return (xi < 0 || yi < 0 || xi >= _width || yi >= _height) ? 0.0f : at(xi, yi);
    };
    return mixf(mixf(get(x, y), get(x + 1, y), tx), mixf(get(x, y + 1), get(x + 1, y + 1), tx), ty);
}

namespace {

// One pass of a running-sum box filter along a line, edges treated as zero.
void boxLine(const float* in, float* out, int n, int stride, int radius) {
    // The divisor stays the full window width even where the window hangs over an end, so coverage
    // fades towards the ends of the line.
    const float k = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0;
    // Loads all but the last value of the first window; the main loop adds that one. With radius 2
    // this sums entries 0 and 1, step 0 adds entry 2, and step 3 drops entry 0. Since entries are
    // read again when dropped, in and out must not overlap.
    for (int i = 0; i < std::min(radius, n); ++i) {
        sum += in[i * stride];
    }
    for (int i = 0; i < n; ++i) {
        const int add = i + radius;
        const int drop = i - radius - 1;
        if (add < n) {
            sum += in[add * stride];
        }
        if (drop >= 0) {
            sum -= in[drop * stride];
        }
        out[i * stride] = sum * k;
    }
}

// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void distanceLine(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                  std::vector<double>& z, int n) {
    // Each entry of f stands for a parabola rooted at its index, and the result is their lower
    // envelope. v lists the roots of the parabolas on the envelope, and parabola k is lowest from
    // z[k] to z[k + 1], so z needs one entry more than the line has.
    const double inf = std::numeric_limits<double>::infinity();
    auto at = [](auto& values, int i) -> auto& {
        return values[static_cast<std::size_t>(i)];
    };
    auto parabolaCut = [&](int q, int p) {
        // The position where the parabolas rooted at p and q cross. The caller keeps q above p, so
        // the divisor is positive. With both values zero at 0 and 4, the cut is 16 / 8 = 2.
        return ((at(f, q) + q * q) - (at(f, p) + p * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    at(v, 0) = 0;
    at(z, 0) = -inf;
    at(z, 1) = inf;
    for (int q = 1; q < n; ++q) {
        double s = parabolaCut(q, at(v, k));
        // If the new parabola takes over at or before the point where the last one began, the last
        // one is never lowest and is removed. The minus infinity in z[0] stops the loop before k
        // goes below zero.
        while (s <= at(z, k)) {
            --k;
            s = parabolaCut(q, at(v, k));
        }
        ++k;
        at(v, k) = q;
        at(z, k) = s;
        at(z, k + 1) = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // q only moves forward, so k never has to step back and the whole line takes linear time.
        while (at(z, k + 1) < q) {
            ++k;
        }
        const int p = at(v, k);
        at(d, q) = static_cast<double>((q - p) * (q - p)) + at(f, p);
    }
}

// Euclidean distance from each pixel to the nearest pixel where seed is true.
std::vector<float> distanceTo(const std::vector<bool>& seed, int w, int h) {
    // Large but finite, so the parabola cuts stay ordinary numbers.
    const double far = 1e20;
    // The scratch arrays serve both columns and rows, so they are sized for the longer side;
    // distanceLine is told how many entries count.
    const int n = std::max(w, h);
    std::vector<double> grid(seed.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = seed[i] ? 0.0 : far;
    }
    std::vector<double> f(static_cast<std::size_t>(n));
    std::vector<double> d(static_cast<std::size_t>(n));
    std::vector<int> v(static_cast<std::size_t>(n));
    std::vector<double> z(static_cast<std::size_t>(n) + 1);
    auto cell = [&](int x, int y) -> double& { return grid[static_cast<std::size_t>(y * w + x)]; };
    // Columns first, then rows over their squared results, gives the exact 2D distance. For a seed
    // at (0, 0) and the pixel (3, 4), the column pass leaves 16 at (0, 4), and the row pass adds 9
    // to make 25, whose root is 5.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            f[static_cast<std::size_t>(y)] = cell(x, y);
        }
        distanceLine(f, d, v, z, h);
        for (int y = 0; y < h; ++y) {
            cell(x, y) = d[static_cast<std::size_t>(y)];
        }
    }
    std::vector<float> out(seed.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            f[static_cast<std::size_t>(x)] = cell(x, y);
        }
        distanceLine(f, d, v, z, w);
        for (int x = 0; x < w; ++x) {
            out[static_cast<std::size_t>(y * w + x)] =
                static_cast<float>(std::sqrt(std::min(d[static_cast<std::size_t>(x)], far)));
        }
    }
    return out;
}

}  // namespace

Mask Mask::blurred(float radius) const {
    // Three box passes approximate a Gaussian of the same reach.
    const int r = std::max(0, static_cast<int>(std::lround(radius / 1.7f)));
    const Box ink = inkBounds();
    if (r == 0 || ink.empty()) {
        return *this;
    }
    // Three passes spread coverage exactly 3r pixels, so only that margin
    // around the ink needs filtering.
    const int reach = 3 * r + 1;
    const int x0 = std::max(0, static_cast<int>(ink.x0) - reach);
    const int y0 = std::max(0, static_cast<int>(ink.y0) - reach);
    const int x1 = std::min(_width, static_cast<int>(ink.x1) + reach);
    const int y1 = std::min(_height, static_cast<int>(ink.y1) + reach);
    // Starting from a copy keeps the pixels outside the filtered box as they were, including
    // coverage too faint to count as ink.
    Mask out = *this;
    std::vector<float> tmp(_values.size());
    const auto offset = [this](int x, int y) { return static_cast<std::size_t>(y * _width + x); };
    // Rows go from out to tmp and columns from tmp back to out, so neither step filters in place
    // and each pass finds its input in out.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y < y1; ++y) {
            boxLine(&out._values[offset(x0, y)], &tmp[offset(x0, y)], x1 - x0, 1, r);
        }
        for (int x = x0; x < x1; ++x) {
            boxLine(&tmp[offset(x, y0)], &out._values[offset(x, y0)], y1 - y0, _width, r);
        }
    }
    return out;
}

Mask Mask::grown(float pixels) const {
    // Far from the ink the result is zero, so the distances are only worked
    // out in a box around it. The box's edge lies outside the ink, which keeps
    // the distances inside it exact.
    const Box ink = inkBounds();
    Mask out(_width, _height);
    if (ink.empty()) {
        return out;
    }
    // Shrinking needs no room for growth, so a negative amount counts as zero here and the box
    // still encloses the ink.
    const int margin = static_cast<int>(std::ceil(std::max(pixels, 0.0f))) + 3;
    const int x0 = std::max(0, static_cast<int>(ink.x0) - margin);
    const int y0 = std::max(0, static_cast<int>(ink.y0) - margin);
    const int x1 = std::min(_width, static_cast<int>(ink.x1) + margin);
    const int y1 = std::min(_height, static_cast<int>(ink.y1) + margin);
    const int w = x1 - x0;
    const int h = y1 - y0;
    const std::size_t count = static_cast<std::size_t>(w * h);
    std::vector<bool> inside(count);
    std::vector<bool> outside(count);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            // Coverage of one half is the outline. If no pixel reaches it, nothing counts as
            // inside, the distances become huge and the result is zero even when there was faint
            // ink.
            inside[i] = at(x0 + x, y0 + y) >= 0.5f;
            outside[i] = !inside[i];
        }
    }
    const std::vector<float> toInside = distanceTo(inside, w, h);
    // Only pixels within the box can be outside, so the picture's border is not an edge: ink that
    // touches it is not eroded from that side.
    const std::vector<float> toOutside = distanceTo(outside, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            const float value = at(x0 + x, y0 + y);
            // Edge pixels keep their sub-pixel position from the coverage itself.
            float signedDistance = 0;
            if (inside[i]) {
                // An inside pixel next to the outline is 1 away from the nearest outside one, so
                // the 1 is taken off and the coverage supplies the fraction. At coverage 0.8 that
                // gives -0.3, and growing by 0 returns 0.5 + 0.3 = 0.8, the value it started with.
                signedDistance = -(toOutside[i] - 1.0f) - (value - 0.5f);
            } else {
                signedDistance = (toInside[i] - 1.0f) + (0.5f - value);
            }
            out.at(x0 + x, y0 + y) = clamp01(0.5f - (signedDistance - pixels));
        }
    }
    return out;
}

Mask Mask::shifted(Vec2 offset) const {
    // The transform runs from destination to source, so the offset is negated: to move ink 3
    // pixels right, each pixel reads from 3 pixels to its left. Fractional offsets work through
    // the bilinear lookup.
    return transformed(Affine{1, 0, 0, 1, -offset.x, -offset.y}, _width, _height);
}

Mask Mask::minus(const Mask& other) const {
    Mask out = *this;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // Multiplying by the uncovered part keeps soft edges soft: 0.8 with half of it removed
        // leaves 0.4.
        out._values[i] *= 1 - other._values[i];
    }
    return out;
}

Mask Mask::united(const Mask& other) const {
    Mask out = *this;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // Taking the larger value, not the sum, keeps overlapping soft edges from adding up to a
        // denser seam.
        out._values[i] = std::max(out._values[i], other._values[i]);
    }
    return out;
}

Mask Mask::scaled(float k) const {
    Mask out = *this;
    for (float& v : out._values) {
        v = clamp01(v * k);
    }
    return out;
}

// The destination pixels whose samples can land on any coverage of the
// source, so the rest of a large picture is not sampled for nothing.
Box Mask::reach(const Affine& dstToSrc, int width, int height) const {
    const Box all{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The threshold is zero, not the one used for ink, so that even very faint coverage is carried
    // through the transform.
    const std::optional<Box> coverage = boundsAbove(0.0f);
    if (!coverage) {
        return {};
    }
    const Box covered = *coverage;
    const float det = dstToSrc.a * dstToSrc.d - dstToSrc.b * dstToSrc.c;
    // A transform that flattens the plane cannot be inverted, so every destination pixel is
    // visited instead.
    if (std::abs(det) < 1e-9f) {
        return all;
    }
    // Bilinear sampling reaches one pixel past the coverage.
    const Box source = covered.expanded(1);
    const float ia = dstToSrc.d / det;
    const float ib = -dstToSrc.b / det;
    const float ic = -dstToSrc.c / det;
    const float id = dstToSrc.a / det;
    Box result;
    // An affine map turns the source box into a parallelogram, so the bounds of its four mapped
    // corners hold all of it.
    for (const Vec2 corner : {Vec2{source.x0, source.y0}, Vec2{source.x1, source.y0},
                              Vec2{source.x0, source.y1}, Vec2{source.x1, source.y1}}) {
        const Vec2 q{corner.x - dstToSrc.tx, corner.y - dstToSrc.ty};
        const Vec2 p{ia * q.x + ib * q.y, ic * q.x + id * q.y};
        // A single point is an empty box, which united() would ignore; the tiny expansion gives it
        // an area.
        result = result.united(Box{p.x, p.y, p.x, p.y}.expanded(0.001f));
    }
    // Clipping to the picture keeps the caller's pixel writes in range. If nothing overlaps, the
    // box comes out empty and the caller stops early.
    return result.expanded(2).intersected(all);
}

Mask Mask::transformed(const Affine& dstToSrc, int width, int height) const {
    Mask out(width, height);
    // Shrinking more than twofold averages a few taps so thin strokes survive.
    const float scale =
        std::max(std::hypot(dstToSrc.a, dstToSrc.c), std::hypot(dstToSrc.b, dstToSrc.d));
    // Taps are counted per axis: a scale of 2.5 takes 3, or 9 samples per pixel. The cap of 4
    // limits a pixel to 16 samples, however strong the reduction.
    const int taps = std::clamp(static_cast<int>(std::ceil(scale)), 1, 4);
    const Box box = reach(dstToSrc, width, height);
    if (box.empty()) {
        return out;
    }
    const int bx0 = static_cast<int>(std::floor(box.x0));
    const int by0 = static_cast<int>(std::floor(box.y0));
    const int bx1 = static_cast<int>(std::ceil(box.x1));
    const int by1 = static_cast<int>(std::ceil(box.y1));
    for (int y = by0; y < by1; ++y) {
        for (int x = bx0; x < bx1; ++x) {
            float sum = 0;
            for (int j = 0; j < taps; ++j) {
                for (int i = 0; i < taps; ++i) {
                    // Taps sit at the centres of equal sub-squares: two per axis fall at 0.25 and
                    // 0.75, and a single one at the pixel centre.
                    const Vec2 p{static_cast<float>(x) +
                                     (static_cast<float>(i) + 0.5f) / static_cast<float>(taps),
                                 static_cast<float>(y) +
                                     (static_cast<float>(j) + 0.5f) / static_cast<float>(taps)};
                    sum += sample(dstToSrc.apply(p));
                }
            }
            out.at(x, y) = sum / static_cast<float>(taps * taps);
        }
    }
    return out;
}

Box Mask::inkBounds() const {
    // Coverage of 0.02 or less does not count as ink, so a mask can have an empty ink box while
    // empty() is still false.
    return boundsAbove(0.02f).value_or(Box{});
}

// The smallest box holding every pixel whose coverage exceeds `threshold`.
std::optional<Box> Mask::boundsAbove(float threshold) const {
    // The edges start crossed so that the first matching pixel sets all four, and x1 stays at -1
    // if none matches.
    int x0 = _width;
    int y0 = _height;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y) > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return std::nullopt;
    }
    // Adding one makes the far edges exclusive: a lone pixel at (3, 5) gives the box 3, 5, 4, 6.
    return Box{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1),
               static_cast<float>(y1 + 1)};
}

bool Mask::empty() const {
    return std::all_of(_values.begin(), _values.end(), [](float v) { return v <= 0; });
}

}  // namespace lumora::assetgen
