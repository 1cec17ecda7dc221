#pragma once
// One frame's geometry, in drawing order, grouped into batches: consecutive triangles with the
// same texture and clip rectangle become one draw call.
//
// Positions are given in screen pixels with the origin at the lower left (the engine's screen
// space) and stored flipped for the renderer.
#include <optional>
#include <vector>

#include "platform/math.hpp"
#include "platform/render/renderer.hpp"

namespace lt::platform {

class Texture;

class DrawList {
public:
    // Empties the list for a frame drawn into an output `outputHeight` pixels high.
    void Reset(int outputHeight);

    // Makes the batch for (texture, clip) current; a null texture is plain colour. Returns the
    // index the next vertex gets, for AddTriangle.
    int Use(Texture* texture, const std::optional<Rect>& clip);
    void AddVertex(Vec2 screen, Color color, Vec2 uv);
    // Indices as returned by Use() plus the vertex's offset.
    void AddTriangle(int a, int b, int c);
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color);

    // Uploads textures as needed and issues one DrawTriangles per batch.
    void Submit(Renderer& renderer);

    int batchCount() const { return static_cast<int>(_batches.size()); }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    bool empty() const { return _batches.empty(); }

private:
    struct Batch {
        Texture* texture = nullptr;
        bool clipped = false;
        ClipRect clip;
        int firstVertex = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    ClipRect ToClip(const Rect& r) const;

    int _outputHeight = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace lt::platform
