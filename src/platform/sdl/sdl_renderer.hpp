#pragma once
// The renderer on SDL_Renderer: textures as SDL textures, triangles through SDL_RenderGeometry.
// Used for the window (accelerated when available) and for headless runs (the software
// renderer drawing into a memory surface, which gives the same bytes on every run).
#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/sdl/sdl_stretch_cache.hpp"

namespace lt::platform {

class SdlRenderer : public Renderer {
public:
    // Takes ownership. With copyQuads, axis-aligned quads whose texture coordinates fall on whole
    // texels go through SDL_RenderCopy, which the software renderer blits far faster than it
    // rasterises triangles, and scaled copies of smooth textures keep their stretched pictures
    // (see SdlStretchCache).
    // keepsOutput: the output is a surface nobody else draws into (see Renderer::KeepsOutput).
    explicit SdlRenderer(SDL_Renderer* renderer, bool copyQuads = false, bool keepsOutput = false);
    ~SdlRenderer() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    TextureHandle CreateTexture(const PixelImage& image, TextureFilter filter) override;
    void UpdateTexture(TextureHandle texture, const PixelImage& image) override;
    void DestroyTexture(TextureHandle texture) override;
    TextureHandle CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(TextureHandle target) override;
    void Clear(Color color) override;
    void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, const ClipRect* clip,
                       const ClipRect* within = nullptr) override;
    void CopyTarget(TextureHandle target, const ClipRect* area = nullptr) override;
    bool KeepsOutput() const override { return _keepsOutput; }
    bool ReadPixels(PixelImage& out) override;
    void Present() override;
    void BeginFrame() override;

    SDL_Renderer* native() const { return _renderer; }

    // Draws with `renderer` from now on (taking ownership; the old one and everything made on it
    // go). Textures are made again when the graphics device's generation moves on.
    void Rebind(SDL_Renderer* renderer);

    // Draws the screen at a share of the window's size in each direction (0.25 .. 1) into a
    // texture that Present scales up to the window; 1 draws straight to the window. Called
    // again when the window's size changes. OutputWidth/Height then give the drawn size.
    void SetResolutionScale(float scale);
    float ResolutionScale() const { return _scale; }

private:
    void Release();
    SDL_Texture* Find(TextureHandle handle) const;
    bool TryCopyQuad(TextureHandle handle, SDL_Texture* tex, const SDL_Vertex* v);
    // Fits a scaled copy to the draw's clip rectangle as SDL would, then draws it from its kept
    // stretch when there is one. True when `src`/`dst` are still to be copied by SDL.
    bool FitScaledCopy(TextureHandle handle, int textureWidth, int textureHeight, SDL_Rect& src,
                       SDL_Rect& dst, const SDL_Color& color);
    bool InsideOutput(const SDL_Rect& r) const;
    void NoteUniform(std::uint32_t id, const PixelImage& image);
    void FlushRun(SDL_Texture* tex, int vertexCount);
    bool _copyQuads;
    bool _keepsOutput;
    std::vector<int> _run;
    std::vector<std::uint8_t> _pixels;  // conversion buffer for uploads
    SDL_Renderer* _renderer;
    std::unordered_map<std::uint32_t, SDL_Texture*> _textures;
    SdlStretchCache _stretches;                  // software renderer only
    std::unordered_set<std::uint32_t> _uniform;  // textures of one colour (software renderer)
    std::uint32_t _nextId = 1;
    TextureHandle _target;
    std::vector<SDL_Vertex> _scratch;
    // The clip rectangles of the draw under way: its own, and the share of the frame redrawn.
    std::optional<SDL_Rect> _clip, _within;
    float _scale = 1;
    SDL_Texture* _screen = nullptr;  // the reduced screen while _scale < 1
};

}  // namespace lt::platform
