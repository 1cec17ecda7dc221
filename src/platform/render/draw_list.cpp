#include "platform/render/draw_list.hpp"

#include <cmath>

#include "platform/render/texture.hpp"

namespace lt::platform {

void DrawList::Reset(int outputHeight) {
    _outputHeight = outputHeight;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

ClipRect DrawList::ToClip(const Rect& r) const {
    int x0 = static_cast<int>(std::floor(r.xMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax()));
    int top = static_cast<int>(std::floor(static_cast<float>(_outputHeight) - r.yMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(_outputHeight) - r.yMin()));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

int DrawList::Use(Texture* texture, const std::optional<Rect>& clip) {
    if (!texture) texture = Texture::White().get();
    ClipRect c = clip ? ToClip(*clip) : ClipRect{};
    bool clipped = clip.has_value();
    if (_batches.empty() || _batches.back().texture != texture ||
        _batches.back().clipped != clipped || (clipped && !(_batches.back().clip == c))) {
        Batch b;
        b.texture = texture;
        b.clipped = clipped;
        b.clip = c;
        b.firstVertex = static_cast<int>(_vertices.size());
        b.firstIndex = static_cast<int>(_indices.size());
        _batches.push_back(b);
    }
    return static_cast<int>(_vertices.size());
}

void DrawList::AddVertex(Vec2 screen, Color color, Vec2 uv) {
    _vertices.push_back({{screen.x, static_cast<float>(_outputHeight) - screen.y}, color, uv});
}

void DrawList::AddTriangle(int a, int b, int c) {
    int base = _batches.back().firstVertex;
    _indices.push_back(a - base);
    _indices.push_back(b - base);
    _indices.push_back(c - base);
    _batches.back().indexCount += 3;
}

void DrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    int v = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
    AddTriangle(v, v + 1, v + 2);
    AddTriangle(v, v + 2, v + 3);
}

void DrawList::Submit(Renderer& renderer) {
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const Batch& b = _batches[i];
        if (b.indexCount == 0) continue;
        int vertexEnd = i + 1 < _batches.size() ? _batches[i + 1].firstVertex
                                                : static_cast<int>(_vertices.size());
        TextureHandle handle = b.texture->Handle();
        if (!handle) continue;
        if (b.clipped && (b.clip.width <= 0 || b.clip.height <= 0)) continue;
        renderer.DrawTriangles(handle, &_vertices[static_cast<std::size_t>(b.firstVertex)],
                               vertexEnd - b.firstVertex,
                               &_indices[static_cast<std::size_t>(b.firstIndex)], b.indexCount,
                               b.clipped ? &b.clip : nullptr);
        renderer.stats().drawCalls++;
        renderer.stats().triangles += b.indexCount / 3;
    }
}

}  // namespace lt::platform
