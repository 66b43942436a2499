/*
 * Turns a tree of nodes into a list of draw commands in output pixels and hands that list to the
 * compositor. draw walks the tree depth first, parents before children, carrying down the
 * transform, the group alpha and the clip. The image, line and label of a node go through emit,
 * which stamps each command with its node, part number and clip. pendingSignature reads the
 * collected list, so it belongs between draw and present, which empties it. prepareHiddenText runs
 * the same label code with emit muted, so that text is rendered before it is shown.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/FrameSignature.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace lumora::engine {

namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect outerPixels(const SDL_FRect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w));
    const int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Whether a span from `start` of `length` covers [0, size) once the software
// renderer truncates it to whole pixels, wherever the output's viewport lies.
bool spanCovers(float start, float length, int size) {
    // For a size of 100, start 0 needs a length of 100, and start -1 a length of 103 to end at
    // 102. A start of -0.5 is refused whatever the length.
    const auto whole = static_cast<float>(size);
    return (start == 0.0f && length >= whole) || (start <= -1.0f && start + length >= whole + 2.0f);
}

// The smaller ratio keeps the whole picture inside: a 50 by 50 source in a 200 by 100 rectangle
// gets scale 2, so it is 100 by 100 and moves 50 to the right. Empty sizes return early, which
// also avoids dividing by zero.
SDL_FRect fitted(const SDL_FRect& rect, const SDL_Rect& source) {
    if (source.w <= 0 || source.h <= 0 || rect.w <= 0 || rect.h <= 0) {
        return rect;
    }
    const float scale =
        std::min(rect.w / static_cast<float>(source.w), rect.h / static_cast<float>(source.h));
    const float w = static_cast<float>(source.w) * scale;
    const float h = static_cast<float>(source.h) * scale;
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

// Draws a 9-slice picture: corners keep their size, edges stretch one way,
// the middle both. Borders shrink together when the target is too small.
void nineSlice(DrawCommand piece, const Insets& border, const SDL_FRect& dst,
               float pixelsPerBorderPixel, const std::function<void(const DrawCommand&)>& emit) {
    const SDL_Rect src = piece.source;
    float left = border.left * pixelsPerBorderPixel;
    float right = border.right * pixelsPerBorderPixel;
    float top = border.top * pixelsPerBorderPixel;
    float bottom = border.bottom * pixelsPerBorderPixel;
    // Borders of 30 and 30 in a width of 40 become 20 each, so the middle column has no width left
    // and is skipped below. The two axes shrink separately.
    if (left + right > dst.w && left + right > 0) {
        const float k = dst.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > dst.h && top + bottom > 0) {
        const float k = dst.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // The source is cut at the unscaled borders; only the cuts in the target follow the scale and
    // the shrinking.
    const std::array<int, 4> sx{src.x, src.x + static_cast<int>(border.left),
                                src.x + src.w - static_cast<int>(border.right), src.x + src.w};
    const std::array<int, 4> sy{src.y, src.y + static_cast<int>(border.top),
                                src.y + src.h - static_cast<int>(border.bottom), src.y + src.h};
    // Edges snapped to whole pixels and shared by neighbouring slices, so no
    // seam opens between them at fractional scales.
    const std::array<float, 4> dx{std::round(dst.x), std::round(dst.x + left),
                                  std::round(dst.x + dst.w - right), std::round(dst.x + dst.w)};
    const std::array<float, 4> dy{std::round(dst.y), std::round(dst.y + top),
                                  std::round(dst.y + dst.h - bottom), std::round(dst.y + dst.h)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) {
                piece.source = s;
                piece.target = d;
                emit(piece);
            }
        }
    }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts, Uint32 format)
    : _renderer(renderer), _text(renderer, fonts), _compositor(renderer, format) {}

void Renderer::clear(Color color) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    // With blending off the colour replaces what was there, alpha included, instead of being mixed
    // into it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    SDL_RenderClear(_renderer);
}

void Renderer::clear(Color color, const SDL_Rect& area) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    // Only the size of the area is used. SDL draws relative to the viewport, so the caller must
    // have set one that begins where the area does.
    const SDL_Rect local{0, 0, area.w, area.h};
    SDL_RenderFillRect(_renderer, &local);
}

void Renderer::draw(const Node& root, const Screen& screen) {
    _screen = screen;
    // A root inside a larger tree still stands where its ancestors put it, but their group alpha,
    // clip and active state are not applied.
    const WorldTransform base = root.parent() ? worldTransformOf(*root.parent()) : WorldTransform{};
    drawNode(root, childTransform(base, root), 1.0f, std::nullopt);
}

std::uint64_t Renderer::pendingSignature() const {
    return frameSignature(_commands, _screen.pixelWidth(), _screen.pixelHeight());
}

void Renderer::present(Color clearColor, std::uint64_t frame, bool outputKept) {
    const SDL_Color clearPixel{channel(clearColor.r), channel(clearColor.g), channel(clearColor.b),
                               channel(clearColor.a)};
    _compositor.compose(_commands, clearPixel, _screen.pixelWidth(), _screen.pixelHeight(), frame,
                        outputKept);
    // draw only appends, so without this the next frame would repeat these commands. Several draws
    // before one present lie over each other in call order.
    _commands.clear();
}

void Renderer::prepareHiddenText(const Node& root, const Screen& screen, double seconds) {
    if (!_text.hasRoom()) {
        return;
    }
    _screen = screen;
    _preparing = true;
    // The deadline is in ticks of SDL's performance counter, so the seconds are multiplied by its
    // ticks per second.
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto deadline =
        start + static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    const WorldTransform base = root.parent() ? worldTransformOf(*root.parent()) : WorldTransform{};
    prepareNode(root, childTransform(base, root), !root.activeSelf(), deadline);
    _preparing = false;
}

// Labels of hidden nodes are rendered as drawLabel would render them, with
// their draws thrown away, until the time is up.
bool Renderer::prepareNode(const Node& node, const WorldTransform& transform, bool hidden,
                           Uint64 deadline) {
    if (node.destroyRequested()) {
        return true;
    }
    // The clock is read only after a label, so even a budget of zero handles one, and the call may
    // overrun by the time one label takes.
    if (hidden && node.label) {
        drawLabel(node, toPixels(worldRect(node, transform)), transform, 1.0f);
        if (SDL_GetPerformanceCounter() >= deadline) {
            return false;
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        // Once a node is hidden everything below it counts as hidden, whatever its own flag says.
        // A false from any depth ends the whole walk.
        if (!prepareNode(child, childTransform(transform, child), hidden || !child.activeSelf(),
                         deadline)) {
            return false;
        }
    }
    return true;
}

void Renderer::emit(DrawCommand command, const Node& owner) {
    // This is where the draws of prepareHiddenText are dropped; the text has been rendered by the
    // time a label gets here.
    if (_preparing) {
        return;
    }
    // A fill over the whole screen writes the same pixels wherever its edges
    // lie beyond it: one target for all keeps it the same draw while its node
    // grows past the edges, as the dim under a dialog that pops in does.
    const int width = _screen.pixelWidth();
    const int height = _screen.pixelHeight();
    if (command.texture == nullptr && spanCovers(command.target.x, command.target.w, width) &&
        spanCovers(command.target.y, command.target.h, height)) {
        command.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    }
    command.owner = &owner;
    // Parts count from 0 within a node, in the order they are emitted, so owner and part together
    // tell apart the slices of one picture or the layers of one label.
    command.part = _part++;
    command.clip = _clip;
    _commands.push_back(command);
}

SDL_FRect Renderer::toPixels(const LayoutRect& rect) const {
    const Vec2 topLeft = _screen.toPixels({rect.left, rect.top});
    const Vec2 bottomRight = _screen.toPixels({rect.right, rect.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void Renderer::drawNode(const Node& node, const WorldTransform& transform, float alpha,
                        const std::optional<SDL_Rect>& clip) {
    if (!node.activeSelf() || node.destroyRequested()) {
        return;
    }
    // Alphas multiply on the way down: 0.5 on a parent and 0.5 on its child leave 0.25. At zero
    // the whole subtree is skipped.
    const float groupAlpha = alpha * std::clamp(node.groupAlpha, 0.0f, 1.0f);
    if (groupAlpha <= 0.0f) {
        return;
    }
    const SDL_FRect rect = toPixels(worldRect(node, transform));
    // emit reads both of these, and the children overwrite them. The node's own parts must
    // therefore all be emitted before the loop over the children.
    _clip = clip;
    _part = 0;
    if (node.image) {
        drawImage(node, rect, transform, groupAlpha);
    }
    if (node.polyline) {
        drawPolyline(node, rect, transform, groupAlpha);
    }
    if (node.label) {
        drawLabel(node, rect, transform, groupAlpha);
    }
    if (node.childCount() == 0) {
        return;
    }
    std::optional<SDL_Rect> childClip = clip;
    // The node's own parts keep the clip of its ancestors; its rectangle cuts only what lies
    // below. Nested clips are intersected, and an empty result ends the subtree here.
    if (node.clipChildren) {
        SDL_Rect own = outerPixels(rect);
        if (clip) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&own, &*clip, &both)) {
                return;
            }
            own = both;
        }
        if (own.w <= 0 || own.h <= 0) {
            return;
        }
        childClip = own;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        drawNode(child, childTransform(transform, child), groupAlpha, childClip);
    }
}

void Renderer::drawImage(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                         float alpha) {
    const Image& image = *node.image;
    const Color tint = node.color;
    DrawCommand command;
    command.color = {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a * alpha)};
    if (!image.sprite.hasTexture()) {
        command.target = rect;
        emit(command, node);
        return;
    }
    const Texture& texture = *image.sprite.texture;
    command.texture = texture.get();
    // Blending opaque pixels at full alpha gives those pixels, tinted or not,
    // scaled or not; copying them is far cheaper.
    // A renderer that filters samples a pixel past the part's edges too.
    const auto blendOf = [&texture, &command](const SDL_Rect& source) {
        // A source of 10 by 10 at the corner of a 64 by 64 texture is widened to start at -1, then
        // cut back to 0, 0, 11, 11. The cut matters because covers refuses a region that leaves
        // the picture.
        const SDL_Rect sampled{source.x - 1, source.y - 1, source.w + 2, source.h + 2};
        const SDL_Rect whole{0, 0, texture.width, texture.height};
        SDL_Rect read{};
        const bool opaque = SDL_IntersectRect(&sampled, &whole, &read) == SDL_TRUE &&
                            texture.opaqueRows().covers(read);
        return command.color.a == 255 && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    };
    command.source = image.sprite.sourceRect();
    // blendOf reads the alpha from the command, so the colour has to be set before this call.
    command.blend = blendOf(command.source);
    if (!image.sprite.border.empty()) {
        const float pixelsPerBorderPixel = _screen.pixelsPerUnit() * std::abs(transform.scale.x);
        nineSlice(command, image.sprite.border, rect, pixelsPerBorderPixel,
                  [this, &node, &blendOf](DrawCommand piece) {
                      // Judged again for each slice: see-through corners are blended while an
                      // opaque middle can still be copied.
                      piece.blend = blendOf(piece.source);
                      emit(piece, node);
                  });
        return;
    }
    command.target = image.preserveAspect ? fitted(rect, command.source) : rect;
    emit(command, node);
}

// The line is cut into columns a pixel apart, each filled over the height
// the line crosses in it: plain filled rectangles, which the compositor
// caches and redraws like any other draw.
void Renderer::drawPolyline(const Node& node, const SDL_FRect& rect,
                            const WorldTransform& transform, float alpha) {
    const Polyline& line = *node.polyline;
    if (line.points.size() < 2) {
        return;
    }
    // The floor of half a pixel keeps a thin or strongly shrunk line at least one pixel thick.
    const float half =
        std::max(0.5f, line.width * _screen.pixelsPerUnit() * std::abs(transform.scale.y) * 0.5f);
    const Color c = line.color;
    DrawCommand command;
    command.color = {channel(c.r * node.color.r), channel(c.g * node.color.g),
                     channel(c.b * node.color.b), channel(c.a * node.color.a * alpha)};
    const auto at = [&rect](Vec2 p) {
        // Points have y up and pixels have y down, so a point at y 1 lands on the top edge.
        return Vec2{rect.x + p.x * rect.w, rect.y + (1.0f - p.y) * rect.h};
    };
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        Vec2 a = at(line.points[i]);
        Vec2 b = at(line.points[i + 1]);
        // The column loop runs from left to right, so a segment drawn backwards is turned round
        // first.
        if (b.x < a.x) {
            std::swap(a, b);
        }
        // From x 10.4 to 12.4 the columns are 10, 11 and 12. The maximum keeps one column for a
        // vertical segment on a whole x, where the ceiling less one would fall before the first.
        const float firstColumn = std::floor(a.x);
        const float lastColumn = std::max(firstColumn, std::ceil(b.x) - 1.0f);
        for (float x = firstColumn; x <= lastColumn; x += 1.0f) {
            // The line's height where it enters and leaves this column.
            const auto yAt = [&a, &b](float px) {
                // A nearly vertical segment would divide by almost nothing. Its column starts at
                // or before a.x and gets a.y, while the next edge lies beyond and gets b.y, so one
                // column takes the full height.
                if (b.x - a.x < 1e-3f) {
                    return px <= a.x ? a.y : b.y;
                }
                // The clamp stops the line at its ends: from (10.4, 20) to (12.4, 30), column 10
                // runs from y 20, not from a point before the start, to 23 at x 11.
                const float t = std::clamp((px - a.x) / (b.x - a.x), 0.0f, 1.0f);
                return a.y + (b.y - a.y) * t;
            };
            const float y0 = yAt(x);
            const float y1 = yAt(x + 1.0f);
            const float top = std::min(y0, y1) - half;
            const float bottom = std::max(y0, y1) + half;
            // As wide as the line is thick, so steep parts keep their weight.
            command.target = {x + 0.5f - half, top, 2.0f * half, bottom - top};
            emit(command, node);
        }
    }
}

void Renderer::drawLabel(const Node& node, const SDL_FRect& rect, const WorldTransform& transform,
                         float alpha) {
    const TextLabel& label = *node.label;
    if (label.text.empty()) {
        return;
    }
    const float ppu = _screen.pixelsPerUnit();
    const float scaleY = std::abs(transform.scale.y);
    // The font size takes in both screen and node scale: size 24 at 1.5 pixels per unit and scale
    // 0.5 is rendered at 18.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * ppu * scaleY));
    if (pixelSize <= 0) {
        return;
    }
    const bool emoji = label.face == FontFace::Emoji;
    // The emoji font renders at its bitmap size; it is scaled when drawn.
    const int nativeSize = _text.nativeSize(label.face);
    const float drawScale =
        nativeSize > 0 ? static_cast<float>(pixelSize) / static_cast<float>(nativeSize) : 1.0f;
    // The wrap width is in the pixels of the rendered block, before drawScale. With a native size
    // of 100 and a wanted size of 25 the scale is 0.25, so a rectangle 200 wide wraps at 800. Zero
    // stands for no wrapping.
    const int wrap = label.wrap ? std::max(1, static_cast<int>(rect.w / drawScale)) : 0;
    const std::string text = withLineBreaks(label.text);
    const RenderedText* fill = _text.render(text, label.face, pixelSize, wrap, label.align, 0);
    if (fill == nullptr) {
        return;
    }
    const float w = static_cast<float>(fill->width) * drawScale;
    const float h = static_cast<float>(fill->height) * drawScale;
    float x = rect.x + (rect.w - w) * 0.5f;
    if (label.align == TextAlign::Left) {
        x = rect.x;
    } else if (label.align == TextAlign::Right) {
        x = rect.x + rect.w - w;
    }
    // Whole pixels keep glyph edges sharp.
    const float y = std::round(rect.y + (rect.h - h) * 0.5f);
    x = std::round(x);

    const Color tint{label.color.r * node.color.r, label.color.g * node.color.g,
                     label.color.b * node.color.b, label.color.a * node.color.a * alpha};
    const auto blit = [this, &node](const RenderedText& block, Color color, float bx, float by,
                                    float bw, float bh) {
        DrawCommand command;
        command.texture = block.texture.get();
        command.color = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
        command.source = {0, 0, block.width, block.height};
        command.target = {bx, by, bw, bh};
        emit(command, node);
    };
    // Shadow, outline and fill are emitted in this order because later commands lie on top. The
    // shadow reuses the fill's block in another colour, and its alpha follows the tint so that it
    // fades with the label.
    if (label.shadow && !emoji) {
        const Color c = label.shadow->color;
        blit(*fill, {c.r, c.g, c.b, c.a * tint.a}, x + std::round(label.shadow->offset.x * ppu),
             y - std::round(label.shadow->offset.y * ppu), w, h);
    }
    if (label.outline && !emoji) {
        const int outlinePixels =
            std::max(1, static_cast<int>(std::lround(label.outline->width * ppu * scaleY)));
        // The fill is used again below, so this relies on a second render leaving the first result
        // in place.
        const RenderedText* outline =
            _text.render(text, label.face, pixelSize, wrap, label.align, outlinePixels);
        if (outline != nullptr) {
            const Color c = label.outline->color;
            const auto o = static_cast<float>(outlinePixels);
            // Moved up and left by the outline's width, so that the glyphs of this block line up
            // with those of the fill.
            blit(*outline, {c.r, c.g, c.b, c.a * tint.a}, x - o, y - o,
                 static_cast<float>(outline->width), static_cast<float>(outline->height));
        }
    }
    // White leaves the emoji's own colours as they are; only the alpha of the tint applies to
    // them.
    blit(*fill, emoji ? Color{1.0f, 1.0f, 1.0f, tint.a} : tint, x, y, w, h);
}

}  // namespace lumora::engine
