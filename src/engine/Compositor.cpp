/*
 * Draws a frame's command list with as few written pixels as it can, by keeping finished pixels in
 * textures. compose() tracks how long each command has stayed the same, and chooseLayer() gathers
 * the steady ones into the layer texture, which buildLayer() refreshes when its members change.
 * The damage since the last frame becomes rectangles, and redraw() fills each from the layer plus
 * the commands outside it. The result goes to the output directly or through a kept canvas
 * texture, depending on whether the output keeps its frame and on the estimated cost. Each
 * *Contents list must match the pixels of its texture, since it decides what may be reused.
 */
#include "engine/Compositor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"

namespace lumora::engine {
namespace {

// Returned by firstDrawn() when no command hides everything below it, so drawing starts from the
// layer. No command can have this index.
constexpr std::size_t kLayerFirst = std::numeric_limits<std::size_t>::max();

std::uint64_t keyOf(SDL_Color color) {
    // Fills the low 32 bits in the order red, green, blue, alpha: opaque black gives 255. As the
    // first entry of a contents list, it ties a layer to its clear colour.
    return (static_cast<std::uint64_t>(color.r) << 24) |
           (static_cast<std::uint64_t>(color.g) << 16) |
           (static_cast<std::uint64_t>(color.b) << 8) | color.a;
}

bool overlapsAny(const SDL_Rect& reach, const std::vector<SDL_Rect>& rects) {
    return std::any_of(rects.begin(), rects.end(),
                       [&reach](const SDL_Rect& other) { return overlaps(reach, other); });
}

// A copy whose pixels are sampled from a source of another size.
bool isScaled(const DrawCommand& command) {
    // The target size is truncated before comparing, so a source 100 wide drawn 100.5 wide does
    // not count as scaled. Fills have no texture and never do.
    return command.texture != nullptr && (command.source.w != static_cast<int>(command.target.w) ||
                                          command.source.h != static_cast<int>(command.target.h));
}

// The whole pixels a copy or fill without blending replaces on any renderer,
// or an empty rectangle when it blends.
SDL_Rect replacedPixels(const DrawCommand& command, int width, int height) {
    if (command.blend != SDL_BLENDMODE_NONE) {
        return {};
    }
    const SDL_FRect& t = command.target;
    // Rounds inwards, so pixels covered only in part are not counted: x 10.4 and width 20 give 11
    // to 30, a width of 19. A target too thin to hold a whole pixel gives no positive width, and
    // the intersection below then fails.
    const int left = static_cast<int>(std::ceil(t.x));
    const int top = static_cast<int>(std::ceil(t.y));
    const int right = static_cast<int>(std::floor(t.x + t.w));
    const int bottom = static_cast<int>(std::floor(t.y + t.h));
    SDL_Rect inner{left, top, right - left, bottom - top};
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect result{};
    if (!SDL_IntersectRect(&inner, &screen, &result)) {
        return {};
    }
    if (command.clip) {
        inner = result;
        if (!SDL_IntersectRect(&inner, &*command.clip, &result)) {
            return {};
        }
    }
    return result;
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, Uint32 format)
    : _renderer(renderer), _format(format) {}

bool Compositor::ensureTarget(TextureHandle& texture, int width, int height) {
    // An existing texture is returned without a look at its size, so compose() must drop the
    // textures whenever the size changes.
    if (texture) {
        return true;
    }
    texture.reset(SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
        log::info("no target texture (", SDL_GetError(), "); every frame is drawn whole");
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return true;
}

void Compositor::forget() {
    // The textures stay allocated, but with empty lists nothing trusts their pixels: the next
    // compose() rebuilds the layer and redraws the whole screen. The history is left alone, so
    // steady commands need not prove themselves again.
    _layerContents.clear();
    _baseContents.clear();
    _kept = Kept::Nothing;
}

void Compositor::send(const DrawCommand& command, int width, int height) {
    execute(_renderer, command);
    _stats.pixels += area(writtenPixels(command, width, height));
    ++_stats.commands;
}

void Compositor::drawDirect(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                            int height) {
    // The fill does not blend, so whatever the current target held before is replaced. The target
    // is the output when there is no layer texture, or the layer itself during a build.
    DrawCommand fill;
    fill.color = clear;
    fill.blend = SDL_BLENDMODE_NONE;
    fill.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    send(fill, width, height);
    for (const DrawCommand& command : commands) {
        send(command, width, height);
    }
}

// The layer drawn before still serves with the members that come again
// unchanged, in order, with nothing drawn each frame beneath them; one that
// changed is dropped, which redraws the layer once. Steady draws outside it
// join only when they are worth a new layer.
std::vector<bool> Compositor::chooseLayer(const std::vector<DrawCommand>& commands,
                                          const std::vector<DrawEntry>& entries,
                                          const std::vector<bool>& steady,
                                          const std::vector<bool>& settled, SDL_Color clear,
                                          int width, int height) {
    const std::uint64_t clearKey = keyOf(clear);
    const bool sameClear = !_layerContents.empty() && _layerContents.front() == clearKey;
    std::vector<bool> inLayer(commands.size(), false);
    std::vector<std::uint64_t> contents{clearKey};
    std::uint64_t settledOutside = 0;
    {
        std::vector<SDL_Rect> changing;
        // Entry 0 of the list is the clear colour, so the search starts behind it.
        auto next = _layerContents.begin() + (sameClear ? 1 : 0);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const SDL_Rect& reach = entries[i].reach;
            if (reach.w <= 0 || reach.h <= 0) {
                // Commands that reach no pixel neither join the layer nor block those above them.
                continue;
            }
            if (sameClear && steady[i] && !overlapsAny(reach, changing)) {
                // The search resumes behind the last match, which keeps the members in their old
                // order. With A, B, C in the layer and a list of A, C, B, A and C stay while B
                // falls out.
                const auto found = std::find(next, _layerContents.end(), entries[i].signature);
                if (found != _layerContents.end()) {
                    inLayer[i] = true;
                    contents.push_back(entries[i].signature);
                    next = found + 1;
                    continue;
                }
            }
            // Whatever stays outside is drawn over the layer, so a later command overlapping it
            // must stay outside too, or it would end up underneath.
            changing.push_back(reach);
            if (settled[i]) {
                settledOutside += area(reach);
            }
        }
    }
    bool rebuild = contents != _layerContents;
    const std::uint64_t screen =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // A new layer needs settled draws of more than a quarter of the screen. At 540 by 960 that is
    // more than 129600 pixels, so a single strip of 540 by 240 just misses. Overlapping draws are
    // counted separately.
    if (settledOutside * 4 > screen) {
        std::vector<bool> proposed(commands.size(), false);
        std::vector<std::uint64_t> proposedContents{clearKey};
        std::vector<SDL_Rect> changing;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const SDL_Rect& reach = entries[i].reach;
            if (reach.w <= 0 || reach.h <= 0) {
                continue;
            }
            // Members kept by the first pass stay in here as well, because everything that blocks
            // in this pass already blocked in that one.
            if ((settled[i] || inLayer[i]) && !overlapsAny(reach, changing)) {
                proposed[i] = true;
                proposedContents.push_back(entries[i].signature);
            } else {
                changing.push_back(reach);
            }
        }
        // Settled draws can still be blocked by one that is steady but not settled. If none gets
        // in, the lists are equal and no rebuild is needed.
        if (proposedContents != contents) {
            inLayer = std::move(proposed);
            contents = std::move(proposedContents);
            rebuild = true;
        }
    }
    if (rebuild) {
        buildLayer(commands, inLayer, std::move(contents), clear, width, height);
    }
    return inLayer;
}

void Compositor::buildLayer(const std::vector<DrawCommand>& commands,
                            const std::vector<bool>& inLayer, std::vector<std::uint64_t> contents,
                            SDL_Color clear, int width, int height) {
    _stats.layerRebuilt = true;
    // The base holds an earlier layer, so going back to it costs only a swap. If C joined A and B
    // and then leaves again, the base still shows A and B, and it in turn keeps the version with
    // C.
    if (!_baseContents.empty() && contents == _baseContents) {
        std::swap(_layer, _base);
        std::swap(_layerContents, _baseContents);
        return;
    }
    // Members are kept in the order they are drawn: when the old ones lead
    // the new list, every new one lies over all of them.
    const bool grows = _layerContents.size() > 1 && contents.size() > _layerContents.size() &&
                       std::equal(_layerContents.begin(), _layerContents.end(), contents.begin());
    // The caller's target may be a texture of its own, so it is remembered and put back after the
    // build.
    SDL_Texture* output = SDL_GetRenderTarget(_renderer);
    if (grows && ensureTarget(_base, width, height)) {
        // The old layer becomes the base, and the other texture is overwritten with a copy of it
        // before the new members go on top.
        std::swap(_layer, _base);
        SDL_SetRenderTarget(_renderer, _layer.get());
        DrawCommand copy;
        copy.texture = _base.get();
        copy.blend = SDL_BLENDMODE_NONE;
        copy.source = {0, 0, width, height};
        copy.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        send(copy, width, height);
        std::size_t member = 0;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            // The old list counts the clear colour as one entry, so its size is the number of the
            // first new member. With clear, A and B the size is 3: A and B are skipped, and the
            // third member is drawn.
            if (inLayer[i] && ++member >= _layerContents.size()) {
                send(commands[i], width, height);
            }
        }
        _baseContents = std::move(_layerContents);
    } else {
        // The base is not touched on this path, so its contents list stays valid for a later swap.
        std::vector<DrawCommand> members;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (inLayer[i]) {
                members.push_back(commands[i]);
            }
        }
        SDL_SetRenderTarget(_renderer, _layer.get());
        drawDirect(members, clear, width, height);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderTarget(_renderer, output);
    _layerContents = std::move(contents);
}

std::size_t Compositor::firstDrawn(const std::vector<DrawCommand>& commands,
                                   const std::vector<bool>& inLayer, const SDL_Rect& rect,
                                   int width, int height) const {
    // Searches from the top down, since whatever lies below a command that replaces all of the
    // rectangle cannot be seen there. Starting above the layer loses none of its members, because
    // chooseLayer() admits none that overlaps an outside command drawn before it.
    for (std::size_t i = commands.size(); i-- > 0;) {
        if (!inLayer[i] && contains(replacedPixels(commands[i], width, height), rect)) {
            return i;
        }
    }
    return kLayerFirst;
}

SDL_Rect Compositor::holdScaledWhole(const std::vector<DrawCommand>& commands,
                                     const std::vector<DrawEntry>& entries,
                                     const std::vector<bool>& inLayer, SDL_Rect rect, int width,
                                     int height) const {
    // Grows the rectangle until no scaled copy that has to be drawn is cut by its edge. Each
    // growth starts the search again, because the command that hid the smaller rectangle may not
    // hide the larger one, which brings lower commands back in. It ends because every growth takes
    // in one more picture whole. Scaled pictures inside the layer do not matter, as the layer is
    // copied pixel for pixel.
    for (bool grew = true; grew;) {
        grew = false;
        const std::size_t first = firstDrawn(commands, inLayer, rect, width, height);
        for (std::size_t i = first == kLayerFirst ? 0 : first; i < commands.size(); ++i) {
            const SDL_Rect& reach = entries[i].reach;
            if (!inLayer[i] && isScaled(commands[i]) && overlaps(reach, rect) &&
                !contains(rect, reach)) {
                rect = unite(rect, reach);
                grew = true;
                break;
            }
        }
    }
    return rect;
}

std::uint64_t Compositor::redrawCost(const std::vector<DrawCommand>& commands,
                                     const std::vector<DrawEntry>& entries,
                                     const std::vector<bool>& inLayer, const SDL_Rect& rect,
                                     int width, int height) const {
    // Follows the same choices as redraw() without drawing, so the two must change together or
    // compose() will compare wrong costs.
    std::size_t first = firstDrawn(commands, inLayer, rect, width, height);
    std::uint64_t pixels = 0;
    if (first == kLayerFirst) {
        pixels = area(rect);
        first = 0;
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        SDL_Rect written = writtenPixels(commands[i], width, height);
        SDL_Rect cut{};
        if (!inLayer[i] && overlaps(entries[i].reach, rect) &&
            SDL_IntersectRect(&written, &rect, &cut)) {
            pixels += area(cut);
        }
    }
    return pixels;
}

void Compositor::redraw(const std::vector<DrawCommand>& commands,
                        const std::vector<DrawEntry>& entries, const std::vector<bool>& inLayer,
                        const SDL_Rect& rect, int width, int height) {
    std::size_t first = firstDrawn(commands, inLayer, rect, width, height);
    if (first == kLayerFirst) {
        DrawCommand copy;
        copy.texture = _layer.get();
        copy.blend = SDL_BLENDMODE_NONE;
        // Source and target are the same rectangle, so the layer's pixels land in place without
        // scaling.
        copy.source = rect;
        copy.target = {static_cast<float>(rect.x), static_cast<float>(rect.y),
                       static_cast<float>(rect.w), static_cast<float>(rect.h)};
        send(copy, width, height);
        first = 0;
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        if (inLayer[i] || !overlaps(entries[i].reach, rect)) {
            continue;
        }
        DrawCommand cut = commands[i];
        SDL_Rect clip = rect;
        // A command's own clip still holds within the rectangle; where the two do not meet, there
        // is nothing to draw.
        if (cut.clip && !SDL_IntersectRect(&rect, &*cut.clip, &clip)) {
            continue;
        }
        cut.clip = clip;
        send(cut, width, height);
    }
}

void Compositor::compose(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                         int height, std::uint64_t frame, bool outputKept) {
    _stats = {};
    // The textures and the lists describing them belong to one size, so they go together, and the
    // frame on show no longer counts as known.
    if (width != _width || height != _height) {
        _layer.reset();
        _base.reset();
        _baseContents.clear();
        _canvas.reset();
        _layerContents.clear();
        _kept = Kept::Nothing;
        _width = width;
        _height = height;
    }
    if (!ensureTarget(_layer, width, height)) {
        drawDirect(commands, clear, width, height);
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect screen{0, 0, width, height};
    std::vector<DrawEntry> entries(commands.size());
    std::vector<bool> steady(commands.size(), false);
    std::vector<bool> settled(commands.size(), false);
    std::vector<SDL_Rect> changing;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        entries[i] = {command.owner, command.part, signatureOf(command),
                      reachOf(command, width, height)};
        History& history = _history[{command.owner, command.part}];
        // A new entry or a changed signature restarts both clocks. Two commands with the same
        // owner and part share an entry, so with different signatures they keep resetting each
        // other and stay out of the layer.
        if (history.seen == 0 || history.signature != entries[i].signature) {
            history.signature = entries[i].signature;
            history.since = frame;
            history.unblockedSince = frame;
        }
        history.seen = frame;
        const bool cover = contains(entries[i].reach, screen);
        // The subtraction is unsigned, so frame must not run backwards: a smaller number would
        // wrap round and make everything look steady.
        steady[i] = frame - history.since >= (cover ? COVER_FRAMES : STABLE_FRAMES);
        // The list holds only unsteady commands drawn earlier, so this restarts the settling time
        // of anything with movement beneath it, even if it is steady itself.
        if (overlapsAny(entries[i].reach, changing)) {
            history.unblockedSince = frame;
        }
        settled[i] =
            steady[i] && frame - history.unblockedSince >= (cover ? COVER_FRAMES : SETTLE_FRAMES);
        if (!steady[i] && entries[i].reach.w > 0 && entries[i].reach.h > 0) {
            changing.push_back(entries[i].reach);
        }
    }
    // A command missing for a single frame loses its history and has to become steady afresh when
    // it returns.
    std::erase_if(_history, [frame](const auto& entry) { return entry.second.seen != frame; });

    const std::vector<bool> inLayer =
        chooseLayer(commands, entries, steady, settled, clear, width, height);

    std::vector<DrawEntry> visible;
    visible.reserve(entries.size());
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(visible),
                 [](const DrawEntry& entry) { return entry.reach.w > 0 && entry.reach.h > 0; });
    const bool shownKnown = _kept != Kept::Nothing && _shownClear == keyOf(clear);
    // Without a known previous frame in the same clear colour there is nothing to compare with, so
    // the whole screen counts as damaged.
    std::vector<SDL_Rect> rects =
        shownKnown ? damageBetween(_shown, visible) : std::vector<SDL_Rect>{screen};
    // Growing one rectangle to hold a scaled picture can make it overlap
    // another, and joining them can cut yet another picture.
    for (bool grew = true; grew;) {
        grew = false;
        std::vector<SDL_Rect> held;
        for (const SDL_Rect& rect : rects) {
            const SDL_Rect wider = holdScaledWhole(commands, entries, inLayer, rect, width, height);
            grew = grew || !contains(rect, wider);
            addDamage(held, wider);
        }
        // A different count means rectangles were joined, so the new ones need checking as well.
        // The loop ends when a pass neither grows nor joins any.
        grew = grew || held.size() != rects.size();
        rects = std::move(held);
    }

    // An output that does not keep its frame gets it from the kept texture,
    // at the cost of one more copy of the screen; a frame that changes
    // nearly whole is cheaper drawn straight to the output, and the kept one
    // is then out of date until a frame changes little again.
    Kept kept = Kept::Output;
    if (!outputKept) {
        std::uint64_t partial = 0;
        for (const SDL_Rect& rect : rects) {
            partial += redrawCost(commands, entries, inLayer, rect, width, height);
        }
        // A frame that changes little is worth keeping; coming back to the
        // texture draws the frame whole once more, so that waits for a second
        // such frame in a row.
        const std::uint64_t whole = redrawCost(commands, entries, inLayer, screen, width, height);
        // The copy to the output is charged to the partial way. With only a layer on a 540 by 960
        // screen and no damage, that is 0 + 518400 against 518400, which is not less, so the frame
        // is drawn directly.
        const bool changesLittle = partial + area(screen) < whole;
        const bool worthKeeping = changesLittle && (_kept == Kept::Canvas || _changedLittle);
        // Stored after the line above has read it, so that there it still speaks of the previous
        // frame.
        _changedLittle = changesLittle;
        // If the canvas texture cannot be made, the frame is drawn directly instead.
        kept = worthKeeping && ensureTarget(_canvas, width, height) ? Kept::Canvas : Kept::Direct;
    }
    // A target just switched to does not hold the last frame, and a direct one has forgotten it,
    // so damage alone would leave stale pixels around it.
    if (kept != _kept || kept == Kept::Direct) {
        rects = {screen};
    }

    SDL_Texture* output = SDL_GetRenderTarget(_renderer);
    if (kept == Kept::Canvas) {
        SDL_SetRenderTarget(_renderer, _canvas.get());
    }
    for (const SDL_Rect& rect : rects) {
        redraw(commands, entries, inLayer, rect, width, height);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (kept == Kept::Canvas) {
        SDL_SetRenderTarget(_renderer, output);
        // This copy is sent even when nothing was damaged, because the output has lost its last
        // frame.
        DrawCommand copy;
        copy.texture = _canvas.get();
        copy.blend = SDL_BLENDMODE_NONE;
        copy.source = screen;
        copy.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        send(copy, width, height);
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    // Recorded for direct frames too: the next frame's damage, and so its estimated cost, is
    // measured against this list.
    _shown = std::move(visible);
    _shownClear = keyOf(clear);
    _kept = kept;
}

}  // namespace lumora::engine
