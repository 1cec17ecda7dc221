/*
 * Draws vertex-coloured triangles with SDL and, where copyQuads is set, turns axis-aligned quads
 * into rectangle copies. DrawTriangles stores its converted vertices and clip rectangles in
 * members, which TryCopyQuad, FitScaledCopy and FlushRun then read. Scaled copies may come from
 * the stretch cache, which CreateTexture and UpdateTexture feed with pixels and BeginFrame moves
 * on by a frame. The bound target is remembered in _target, where the empty handle stands for the
 * reduced screen or, without one, the output itself.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.hpp"
#include "platform/sdl/sdl_scaled_copy.hpp"

namespace lt::platform {

namespace {
// Textures are kept as ARGB8888, the layout SDL's software blitters have fast paths for.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamping comes first so that values outside 0..1 cannot wrap in the cast to a byte: 0.5 gives
// 127.5 and so 128, 1.7 gives 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool copyQuads, bool keepsOutput)
    : _copyQuads(copyQuads), _keepsOutput(keepsOutput), _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    Release();
}

// Textures go before the renderer, since SDL_DestroyRenderer frees those still alive and would
// leave their pointers dangling. _nextId keeps counting, so a handle from before a Rebind finds no
// texture instead of a newer one.
void SdlRenderer::Release() {
    _stretches.Reset();  // its textures belong to the renderer
    for (auto& [id, tex] : _textures) SDL_DestroyTexture(tex);
    _textures.clear();
    _uniform.clear();
    if (_screen) SDL_DestroyTexture(_screen);
    _screen = nullptr;
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    _target = {};
}

void SdlRenderer::Rebind(SDL_Renderer* renderer) {
    Release();
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    MarkOutputLost();
}

// SDL answers with the size of the bound target: the reduced screen when there is one.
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

void SdlRenderer::SetResolutionScale(float scale) {
    _scale = std::clamp(scale, 0.25f, 1.0f);
    MarkOutputLost();
    SDL_SetRenderTarget(_renderer, nullptr);  // so that the size below is the output's
    if (_screen) {
        SDL_DestroyTexture(_screen);
        _screen = nullptr;
    }
    if (_scale < 1) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        const int sw = std::max(1, static_cast<int>(std::lround(w * _scale)));
        const int sh = std::max(1, static_cast<int>(std::lround(h * _scale)));
        _screen = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, sw, sh);
        if (!_screen) {
            Log::Error(std::string("Cannot draw at a reduced resolution, drawing at full size: ") +
                       SDL_GetError());
            // Keeps ResolutionScale in step with what is drawn, as _screen is null from here on.
            _scale = 1;
        } else {
            SDL_SetTextureScaleMode(_screen, SDL_ScaleModeLinear);
        }
    }
    // Binds the earlier target again; the empty handle now leads to the new _screen, or to the
    // output when there is none.
    SetRenderTarget(_target);
}

SDL_Texture* SdlRenderer::Find(TextureHandle handle) const {
    auto it = _textures.find(handle.id);
    return it == _textures.end() ? nullptr : it->second;
}

namespace {

// Leaves the converted ARGB pixels in scratch: the callers pass _pixels and hand the same bytes to
// the stretch cache afterwards. Both layouts take 4 bytes a pixel, so the buffer matches the
// source's size.
void Upload(SDL_Texture* tex, const PixelImage& image, std::vector<std::uint8_t>& scratch) {
    scratch.resize(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                      image.width * 4, kTextureFormat, scratch.data(), image.width * 4);
    SDL_UpdateTexture(tex, nullptr, scratch.data(), image.width * 4);
}
}  // namespace

TextureHandle SdlRenderer::CreateTexture(const PixelImage& image, TextureFilter filter) {
    if (image.empty()) return {};
    SDL_Texture* tex = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height);
    if (!tex) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return {};
    }
    Upload(tex, image, _pixels);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        tex, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    TextureHandle h{_nextId++};
    _textures[h.id] = tex;
    // The cache holds smooth stretches, so nearest-filtered textures are left out. _pixels still
    // holds this image from Upload.
    if (_copyQuads && filter == TextureFilter::Linear)
        _stretches.SetSource(h.id, _pixels.data(), image.width, image.height);
    NoteUniform(h.id, image);
    return h;
}

void SdlRenderer::UpdateTexture(TextureHandle texture, const PixelImage& image) {
    SDL_Texture* tex = Find(texture);
    if (!tex) return;
    Upload(tex, image, _pixels);
    // A kept source marks a smooth texture of a copyQuads renderer, so the filter need not be
    // remembered.
    if (_stretches.HasSource(texture.id))
        _stretches.SetSource(texture.id, _pixels.data(), image.width, image.height);
    NoteUniform(texture.id, image);
}

// Compares pixels with the first one and stops at a difference; a 1 x 1 picture counts as uniform.
// It runs again on each update, so an id leaves the set when its picture gains a second colour.
void SdlRenderer::NoteUniform(std::uint32_t id, const PixelImage& image) {
    if (!_copyQuads) return;
    bool same = true;
    for (std::size_t i = 4; same && i < image.rgba.size(); i += 4)
        same = std::memcmp(&image.rgba[i], &image.rgba[0], 4) == 0;
    if (same)
        _uniform.insert(id);
    else
        _uniform.erase(id);
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = _textures.find(texture.id);
    if (it == _textures.end()) return;
    // Drawing returns to the screen first, so that SDL is not left bound to a destroyed texture.
    if (_target == texture) SetRenderTarget({});
    _stretches.Forget(texture.id);
    _uniform.erase(texture.id);
    SDL_DestroyTexture(it->second);
    _textures.erase(it);
}

// The pixels come from drawing, so the texture enters neither the stretch cache nor _uniform,
// which describe uploaded pixels. Sizes below 1 are raised to 1.
TextureHandle SdlRenderer::CreateRenderTarget(int width, int height) {
    SDL_Texture* tex = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                         std::max(1, width), std::max(1, height));
    if (!tex) {
        Log::Error(std::string("Cannot create a render target: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    TextureHandle h{_nextId++};
    _textures[h.id] = tex;
    return h;
}

void SdlRenderer::CopyTarget(TextureHandle target, const ClipRect* area) {
    SDL_Texture* tex = Find(target);
    if (!tex) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    // With blending off, the target's pixels replace what lies there, alpha included, instead of
    // mixing with it. The mode that draws count on is put back below.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    if (area) {
        const SDL_Rect r{area->x, area->y, area->width, area->height};
        SDL_RenderCopy(_renderer, tex, &r, &r);
    } else {
        SDL_RenderCopy(_renderer, tex, nullptr, nullptr);
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

// _screen is null at full size, which to SDL means the renderer's own output. Keeping the handle
// in _target lets SetResolutionScale and Present bind the same target again after switching away.
void SdlRenderer::SetRenderTarget(TextureHandle target) {
    SDL_SetRenderTarget(_renderer, target ? Find(target) : _screen);
    _target = target;
}

void SdlRenderer::Clear(Color c) {
    SDL_SetRenderDrawColor(_renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

// Converts the vertices once, sets the clip, then passes the triangles to SDL in one call or walks
// the indices looking for quads to copy. Index order is drawing order and must be kept, as later
// shapes blend over earlier ones.
void SdlRenderer::DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, const ClipRect* clip,
                                const ClipRect* within) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    _scratch.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& s = _scratch[static_cast<std::size_t>(i)];
        s.position = {v.position.x, v.position.y};
        s.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        s.tex_coord = {v.uv.x, v.uv.y};
    }
    // Triangles and unscaled copies give the same pixels through any clip rectangle: SDL is
    // given both at once. Scaled copies are fitted to the draw's own clip first (see
    // TryCopyQuad).
    _clip.reset();
    _within.reset();
    if (clip) _clip = SDL_Rect{clip->x, clip->y, clip->width, clip->height};
    if (within) _within = SDL_Rect{within->x, within->y, within->width, within->height};
    SDL_Rect both;
    if (_clip && _within) {
        if (!SDL_IntersectRect(&*_clip, &*_within, &both)) return;  // nothing shows
    } else if (_clip || _within) {
        both = _clip ? *_clip : *_within;
    }
    // With neither rectangle given, both is unset and null lifts the clip left by an earlier draw.
    SDL_RenderSetClipRect(_renderer, _clip || _within ? &both : nullptr);
    SDL_Texture* tex = texture ? Find(texture) : nullptr;
    if (!_copyQuads || !tex) {
        SDL_RenderGeometry(_renderer, tex, _scratch.data(), vertexCount, indices, indexCount);
        return;
    }
    // Quads come as (a, a+1, a+2) (a, a+2, a+3); anything else, or a quad that cannot be a
    // copy, is drawn as triangles, in order.
    _run.clear();
    for (int i = 0; i < indexCount;) {
        int a = indices[i];
        // The length test comes first so that later indices are read only when they exist; the
        // last test covers the four vertices TryCopyQuad reads. For example 4 5 6 4 6 7 is a quad
        // with a = 4.
        bool quad = i + 6 <= indexCount && indices[i + 1] == a + 1 && indices[i + 2] == a + 2 &&
                    indices[i + 3] == a && indices[i + 4] == a + 2 && indices[i + 5] == a + 3 &&
                    a + 3 < vertexCount;
        if (quad) {
            // Triangles gathered before this quad must reach SDL first, or they would cover it.
            FlushRun(tex, vertexCount);
            if (!TryCopyQuad(texture, tex, &_scratch[static_cast<std::size_t>(a)])) {
                SDL_RenderGeometry(_renderer, tex, _scratch.data(), vertexCount, indices + i, 6);
            }
            i += 6;
        } else {
            _run.insert(_run.end(), indices + i, indices + std::min(i + 3, indexCount));
            i += 3;
        }
    }
    FlushRun(tex, vertexCount);
}

// Passes the full vertex array, so the gathered indices need no renumbering.
void SdlRenderer::FlushRun(SDL_Texture* tex, int vertexCount) {
    if (_run.empty()) return;
    SDL_RenderGeometry(_renderer, tex, _scratch.data(), vertexCount, _run.data(),
                       static_cast<int>(_run.size()));
    _run.clear();
}

// Returns true when the quad is dealt with: copied, drawn from a kept stretch, or found to show
// nothing. False means nothing has been drawn and the caller must use triangles.
bool SdlRenderer::TryCopyQuad(TextureHandle handle, SDL_Texture* tex, const SDL_Vertex* v) {
    // Corners: lower-left, upper-left, upper-right, lower-right; one colour.
    auto same = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // A copy takes a single colour and alpha modulation, so corners that differ need triangles.
    if (!same(v[0].color, v[1].color) || !same(v[0].color, v[2].color) ||
        !same(v[0].color, v[3].color))
        return false;
    if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x ||
        v[1].position.y != v[2].position.y || v[0].position.y != v[3].position.y)
        return false;
    // A picture turned by 90 degrees fails here, as flips alone cannot show it.
    if (v[0].tex_coord.x != v[1].tex_coord.x || v[2].tex_coord.x != v[3].tex_coord.x ||
        v[1].tex_coord.y != v[2].tex_coord.y || v[0].tex_coord.y != v[3].tex_coord.y)
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = v[0].tex_coord.x * tw, u1 = v[2].tex_coord.x * tw;
    float t0 = v[1].tex_coord.y * th, t1 = v[0].tex_coord.y * th;  // top, bottom texel rows
    // Source rectangles hold whole texels, with 0.01 allowed for float error. On a texture 64
    // wide, u = 0.25 gives texel 16 and passes; u = 0.26 gives 16.64 and fails.
    auto whole = [](float f) { return std::fabs(f - std::round(f)) < 0.01f; };
    if (!whole(u0) || !whole(u1) || !whole(t0) || !whole(t1)) return false;
    float x0 = v[0].position.x, x1 = v[2].position.x, yTop = v[1].position.y,
          yBottom = v[0].position.y;
    int flip = SDL_FLIP_NONE;
    // A negative product means position and texels run opposite ways. Two reversals cancel out: x
    // from 20 to 10 with u from 8 to 0 is an ordinary copy.
    if ((x1 - x0) * (u1 - u0) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((yBottom - yTop) * (t1 - t0) < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1))),
                 static_cast<int>(std::lround(std::min(t0, t1))),
                 static_cast<int>(std::lround(std::fabs(u1 - u0))),
                 static_cast<int>(std::lround(std::fabs(t1 - t0)))};
    // Edges rounded one by one, so neighbouring quads (the nine parts of a sliced panel) share
    // their edge pixels exactly: no gap, no doubly blended seam.
    int left = static_cast<int>(std::lround(std::min(x0, x1))),
        right = static_cast<int>(std::lround(std::max(x0, x1)));
    // Parts spanning 0..10.4 and 10.4..20.8 become 0..10 and 10..21. Rounding their sizes instead
    // would give 10 and 10, and end a pixel short.
    int top = static_cast<int>(std::lround(std::min(yTop, yBottom)));
    int bottom = static_cast<int>(std::lround(std::max(yTop, yBottom)));
    SDL_Rect dst{left, top, right - left, bottom - top};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;  // nothing to draw
    // Flipped or unscaled copies go straight to SDL. For the rest, FitScaledCopy may change src
    // and dst, and false from it means already drawn or hidden.
    if (flip == SDL_FLIP_NONE && (src.w != dst.w || src.h != dst.h)) {
        if (!FitScaledCopy(handle, tw, th, src, dst, v[0].color)) return true;
    }
    SDL_SetTextureColorMod(tex, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(tex, v[0].color.a);
    SDL_RenderCopyEx(_renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Modulation stays with the texture and CopyTarget sets none of its own, so a tint left here
    // would colour a later copy.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

bool SdlRenderer::InsideOutput(const SDL_Rect& r) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
}

// Cuts the copy by the draw's own clip, looks for a kept stretch of the result, and failing that
// leaves the copy to SDL. _within takes no part in the fitting, because it must not change which
// texels are sampled.
bool SdlRenderer::FitScaledCopy(TextureHandle handle, int textureWidth, int textureHeight,
                                SDL_Rect& src, SDL_Rect& dst, const SDL_Color& color) {
    // SDL stretches the whole source to the destination's size, except when the destination
    // lies inside the target and a clip rectangle cuts it: then it stretches only the share
    // that shows, sampling other texels. Beyond the target's edges it stretches the whole copy
    // first and clips what it blends.
    const bool inside = InsideOutput(dst);
    if (_clip && inside) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        const SDL_Rect output{0, 0, w, h};
        SDL_Rect clip, shown;
        // ClipScaledCopy expects a clip that already lies inside the target.
        if (!SDL_IntersectRect(&*_clip, &output, &clip)) return false;
        if (!SDL_IntersectRect(&clip, &dst, &shown)) return false;
        if (!SDL_RectEquals(&shown, &dst)) {
            // The copy SDL makes of it: from here on it lies inside the clip.
            SDL_Rect fittedSrc, fittedDst;
            if (!ClipScaledCopy(src, textureWidth, textureHeight, dst, clip, &fittedSrc,
                                &fittedDst))
                return false;
            src = fittedSrc;
            dst = fittedDst;
            if (src.w == dst.w && src.h == dst.h) return true;  // as good as unscaled
        }
    }
    // Drawn through the second rectangle, the copy must not be cut the way SDL cuts it.
    SDL_Rect shown = dst;
    // Disjoint rectangles also count as cut; they leave shown without a positive width or height,
    // which the next test catches.
    const bool cut = _within && inside &&
                     (!SDL_IntersectRect(&*_within, &dst, &shown) || !SDL_RectEquals(&shown, &dst));
    if (cut && (shown.w <= 0 || shown.h <= 0)) return false;
    if (SDL_Texture* stretched = _stretches.Find(_renderer, handle.id, src, dst.w, dst.h, cut)) {
        // Colour is not part of the cache's key, so one stretch serves different tints and the
        // modulation is set before each use.
        SDL_SetTextureColorMod(stretched, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(stretched, color.a);
        const SDL_Rect whole{0, 0, dst.w, dst.h};
        // Stretch and destination have the same size, so the clip rectangle hides pixels without
        // changing the sampling.
        SDL_RenderCopy(_renderer, stretched, &whole, &dst);
        return false;  // drawn
    }
    // A picture of one colour gives the same pixels whatever it samples: the share that shows
    // is drawn whole. (Not at the source's own size: SDL blends an unscaled copy another way.)
    if (cut && _uniform.count(handle.id) && !(shown.w == src.w && shown.h == src.h)) dst = shown;
    return true;
}

void SdlRenderer::BeginFrame() {
    _stretches.NextFrame();
}

// Reads the bound target at its own size, so a reduced screen gives a reduced picture. out is
// replaced before the read, even if that then fails.
bool SdlRenderer::ReadPixels(PixelImage& out) {
    int w = OutputWidth(), h = OutputHeight();
    out = PixelImage(w, h);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
        0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::Present() {
    if (_screen) {
        // The reduced screen, scaled up to the whole window.
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _screen, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    // Drawing moved to the output for the scaling; without this the next frame would miss _screen
    // or the target in use.
    if (_screen) SetRenderTarget(_target);
}

}  // namespace lt::platform
