#include "engine/Compositor.h"

#include "base/Log.h"

namespace lumora::engine {
namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::uint64_t area(const SDL_Rect& r) {
    return static_cast<std::uint64_t>(r.w) * static_cast<std::uint64_t>(r.h);
}

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, Uint32 format)
    : _renderer(renderer), _format(format) {}

bool Compositor::ensureLayer(int width, int height) {
    if (_layer && _layerWidth == width && _layerHeight == height) {
        return true;
    }
    _layerContents.clear();
    _layer.reset(SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_layer) {
        log::info("no layer texture (", SDL_GetError(), "); every frame is drawn whole");
        return false;
    }
    SDL_SetTextureBlendMode(_layer.get(), SDL_BLENDMODE_NONE);
    _layerWidth = width;
    _layerHeight = height;
    return true;
}

void Compositor::send(const DrawCommand& command, int width, int height) {
    execute(_renderer, command);
    _stats.pixels += area(writtenPixels(command, width, height));
    ++_stats.commands;
}

void Compositor::drawDirect(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                            int height) {
    DrawCommand fill;
    fill.color = clear;
    fill.blend = SDL_BLENDMODE_NONE;
    fill.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    send(fill, width, height);
    for (const DrawCommand& command : commands) {
        send(command, width, height);
    }
}

void Compositor::compose(const std::vector<DrawCommand>& commands, SDL_Color clear, int width,
                         int height, std::uint64_t frame) {
    _stats = {};
    if (!ensureLayer(width, height)) {
        drawDirect(commands, clear, width, height);
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const std::uint64_t clearKey = (static_cast<std::uint64_t>(clear.r) << 24) |
                                   (static_cast<std::uint64_t>(clear.g) << 16) |
                                   (static_cast<std::uint64_t>(clear.b) << 8) | clear.a;
    std::vector<std::uint64_t> signatures(commands.size());
    std::vector<SDL_Rect> reaches(commands.size());
    std::vector<bool> steady(commands.size(), false);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        signatures[i] = signatureOf(command);
        History& history = _history[{command.owner, command.part}];
        if (history.seen == 0 || history.signature != signatures[i]) {
            history.signature = signatures[i];
            history.since = frame;
        }
        history.seen = frame;
        reaches[i] = reachOf(command, width, height);
        steady[i] = frame - history.since >= STABLE_FRAMES;
    }
    std::erase_if(_history, [frame](const auto& entry) { return entry.second.seen != frame; });

    // No draw may go into the layer over a draw below it that is drawn each
    // frame: the layer would then hide part of that draw.
    const auto overlapsAny = [](const SDL_Rect& reach, const std::vector<SDL_Rect>& rects) {
        for (const SDL_Rect& other : rects) {
            if (overlaps(reach, other)) {
                return true;
            }
        }
        return false;
    };

    // The layer drawn before still serves while every draw in it comes again
    // unchanged and in order, with nothing drawn each frame beneath one of
    // them; new steady draws are drawn each frame until they are worth a
    // new layer.
    std::vector<bool> inLayer(commands.size(), false);
    bool reusable = !_layerContents.empty() && _layerContents.front() == clearKey;
    std::uint64_t steadyOutside = 0;
    {
        std::vector<SDL_Rect> changing;
        std::size_t next = 1;
        for (std::size_t i = 0; i < commands.size() && reusable; ++i) {
            if (reaches[i].w <= 0 || reaches[i].h <= 0) {
                continue;
            }
            if (next < _layerContents.size() && signatures[i] == _layerContents[next] &&
                !overlapsAny(reaches[i], changing)) {
                inLayer[i] = true;
                ++next;
                continue;
            }
            changing.push_back(reaches[i]);
            if (steady[i]) {
                steadyOutside += area(reaches[i]);
            }
        }
        reusable = reusable && next == _layerContents.size();
    }
    const std::uint64_t screen =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (!reusable || steadyOutside * 4 > screen) {
        std::fill(inLayer.begin(), inLayer.end(), false);
        std::vector<SDL_Rect> changing;
        std::vector<std::uint64_t> contents{clearKey};
        std::vector<DrawCommand> steadyOnes;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (reaches[i].w <= 0 || reaches[i].h <= 0) {
                continue;
            }
            if (steady[i] && !overlapsAny(reaches[i], changing)) {
                inLayer[i] = true;
                contents.push_back(signatures[i]);
                steadyOnes.push_back(commands[i]);
            } else {
                changing.push_back(reaches[i]);
            }
        }
        if (contents != _layerContents) {
            SDL_Texture* output = SDL_GetRenderTarget(_renderer);
            SDL_SetRenderTarget(_renderer, _layer.get());
            drawDirect(steadyOnes, clear, width, height);
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_SetRenderTarget(_renderer, output);
            _layerContents = std::move(contents);
            _stats.layerRebuilt = true;
        }
    }

    DrawCommand copy;
    copy.texture = _layer.get();
    copy.blend = SDL_BLENDMODE_NONE;
    copy.source = {0, 0, width, height};
    copy.target = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    send(copy, width, height);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!inLayer[i]) {
            send(commands[i], width, height);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

}  // namespace lumora::engine
