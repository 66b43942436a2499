#include "engine/Compositor.h"

#include "engine/Log.h"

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

    // Which draws go into the layer: the steady ones that overlap no draw
    // below them that is drawn every frame.
    std::vector<bool> inLayer(commands.size(), false);
    std::vector<SDL_Rect> changing;
    std::vector<std::uint64_t> contents{(static_cast<std::uint64_t>(clear.r) << 24) |
                                        (static_cast<std::uint64_t>(clear.g) << 16) |
                                        (static_cast<std::uint64_t>(clear.b) << 8) | clear.a};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const std::uint64_t signature = signatureOf(command);
        History& history = _history[{command.owner, command.part}];
        if (history.seen == 0 || history.signature != signature) {
            history.signature = signature;
            history.since = frame;
        }
        history.seen = frame;
        const SDL_Rect reach = reachOf(command, width, height);
        if (reach.w <= 0 || reach.h <= 0) {
            continue;
        }
        bool steady = frame - history.since >= STABLE_FRAMES;
        for (const SDL_Rect& other : changing) {
            if (!steady) {
                break;
            }
            steady = !overlaps(reach, other);
        }
        if (steady) {
            inLayer[i] = true;
            contents.push_back(signature);
        } else {
            changing.push_back(reach);
        }
    }
    std::erase_if(_history, [frame](const auto& entry) { return entry.second.seen != frame; });

    if (contents != _layerContents) {
        SDL_Texture* output = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, _layer.get());
        std::vector<DrawCommand> steadyOnes;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (inLayer[i]) {
                steadyOnes.push_back(commands[i]);
            }
        }
        drawDirect(steadyOnes, clear, width, height);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderTarget(_renderer, output);
        _layerContents = std::move(contents);
        _stats.layerRebuilt = true;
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
