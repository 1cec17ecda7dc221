#include "platform/sdl/sdl_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.hpp"

namespace lt::platform {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, tex] : _textures) SDL_DestroyTexture(tex);
    if (_renderer) SDL_DestroyRenderer(_renderer);
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

SDL_Texture* SdlRenderer::Find(TextureHandle handle) const {
    auto it = _textures.find(handle.id);
    return it == _textures.end() ? nullptr : it->second;
}

TextureHandle SdlRenderer::CreateTexture(const PixelImage& image, TextureFilter filter) {
    if (image.empty()) return {};
    SDL_Texture* tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                         image.height);
    if (!tex) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(tex, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    TextureHandle h{_nextId++};
    _textures[h.id] = tex;
    return h;
}

void SdlRenderer::UpdateTexture(TextureHandle texture, const PixelImage& image) {
    if (SDL_Texture* tex = Find(texture)) SDL_UpdateTexture(tex, nullptr, image.rgba.data(), image.width * 4);
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = _textures.find(texture.id);
    if (it == _textures.end()) return;
    if (_target == texture) SetRenderTarget({});
    SDL_DestroyTexture(it->second);
    _textures.erase(it);
}

TextureHandle SdlRenderer::CreateRenderTarget(int width, int height) {
    SDL_Texture* tex =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height));
    if (!tex) {
        Log::Error(std::string("Cannot create a render target: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    TextureHandle h{_nextId++};
    _textures[h.id] = tex;
    return h;
}

void SdlRenderer::SetRenderTarget(TextureHandle target) {
    SDL_SetRenderTarget(_renderer, target ? Find(target) : nullptr);
    _target = target;
}

void SdlRenderer::Clear(Color c) {
    SDL_SetRenderDrawColor(_renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, const ClipRect* clip) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    _scratch.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& s = _scratch[static_cast<std::size_t>(i)];
        s.position = {v.position.x, v.position.y};
        s.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        s.tex_coord = {v.uv.x, v.uv.y};
    }
    if (clip) {
        SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    SDL_RenderGeometry(_renderer, texture ? Find(texture) : nullptr, _scratch.data(), vertexCount, indices, indexCount);
}

bool SdlRenderer::ReadPixels(PixelImage& out) {
    int w = OutputWidth(), h = OutputHeight();
    out = PixelImage(w, h);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::Present() { SDL_RenderPresent(_renderer); }

}  // namespace lt::platform
