#pragma once
// The renderer on SDL_Renderer: textures as SDL textures, triangles through SDL_RenderGeometry.
// Used for the window (accelerated when available) and for headless runs (the software
// renderer drawing into a memory surface, which gives the same bytes on every run).
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace lt::platform {

class SdlRenderer : public Renderer {
public:
    // Takes ownership. With copyQuads, axis-aligned quads whose texture coordinates fall on whole
    // texels go through SDL_RenderCopy, which the software renderer blits far faster than it
    // rasterises triangles.
    explicit SdlRenderer(SDL_Renderer* renderer, bool copyQuads = false);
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
                       const int* indices, int indexCount, const ClipRect* clip) override;
    void CopyTarget(TextureHandle target) override;
    bool ReadPixels(PixelImage& out) override;
    void Present() override;

    SDL_Renderer* native() const { return _renderer; }

    // Draws the screen at a share of the window's size in each direction (0.25 .. 1) into a
    // texture that Present scales up to the window; 1 draws straight to the window. Called
    // again when the window's size changes. OutputWidth/Height then give the drawn size.
    void SetResolutionScale(float scale);
    float ResolutionScale() const { return _scale; }

private:
    SDL_Texture* Find(TextureHandle handle) const;
    bool TryCopyQuad(SDL_Texture* tex, const SDL_Vertex* v);
    void FlushRun(SDL_Texture* tex, int vertexCount);
    bool _copyQuads;
    std::vector<int> _run;
    std::vector<std::uint8_t> _pixels;  // conversion buffer for uploads
    SDL_Renderer* _renderer;
    std::unordered_map<std::uint32_t, SDL_Texture*> _textures;
    std::uint32_t _nextId = 1;
    TextureHandle _target;
    std::vector<SDL_Vertex> _scratch;
    float _scale = 1;
    SDL_Texture* _screen = nullptr;  // the reduced screen while _scale < 1
};

}  // namespace lt::platform
