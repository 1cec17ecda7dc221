#pragma once
// One frame's geometry in drawing order, as pieces: each Use() starts one (a sprite, a skeleton,
// a line of text, an image), with its texture, clip rectangle and triangles. A piece is made of
// parts, runs of triangles that share vertices (a quad of a sliced panel, a skeleton's
// attachment). When drawn, parts with the same texture and clip go out in one draw call:
// consecutive ones, and a later one moved back to an earlier batch of its texture when nothing
// drawn in between overlaps it, so the picture stays the same.
//
// Positions are given in screen pixels with the origin at the lower left (the engine's screen
// space) and stored flipped for the renderer.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.hpp"
#include "platform/render/renderer.hpp"

namespace lt::platform {

class Texture;

// Pixels a piece may touch, output pixels with the origin at the top left, x1/y1 exclusive.
struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBounds& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    void Add(const PixelBounds& o);
};

class DrawList {
public:
    struct Piece {
        Texture* texture = nullptr;
        bool clipped = false;
        ClipRect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;  // indices count from firstVertex
    };
    // Made by Finish().
    struct Part {
        int piece = 0;
        int firstVertex = 0;  // of the whole list
        int vertexCount = 0;
        int firstIndex = 0;  // of the whole list; indices count from the piece's first vertex
        int indexCount = 0;
        PixelBounds bounds;
        std::uint64_t hash = 0;  // of everything that decides its pixels
    };

    // Empties the list for a frame drawn into an output `outputHeight` pixels high.
    void Reset(int outputHeight);

    // Starts a piece drawn with `texture` (null: plain colour) inside `clip`. Returns the index
    // the next vertex gets, for AddTriangle.
    int Use(Texture* texture, const std::optional<Rect>& clip);
    void AddVertex(Vec2 screen, Color color, Vec2 uv);
    // Indices as returned by Use() plus the vertex's offset.
    void AddTriangle(int a, int b, int c);
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color);

    // Splits the pieces into parts with their bounds and hashes, leaving out what draws nothing.
    void Finish(int outputWidth);
    const std::vector<Piece>& pieces() const { return _pieces; }
    const std::vector<Part>& parts() const { return _parts; }

    // Uploads textures as needed and draws the parts picked by `order` (indices into parts(), in
    // drawing order), batched as described above, only inside `within` when given. Returns the
    // draw calls made.
    int Draw(Renderer& renderer, const std::vector<int>& order, const ClipRect* within = nullptr);
    // Finish() and every part in order.
    void Submit(Renderer& renderer);

    int batchCount() const { return _lastBatches; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    bool empty() const { return _pieces.empty(); }

private:
    ClipRect ToClip(const Rect& r) const;

    int _outputHeight = 0;
    bool _finished = false;
    int _lastBatches = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Piece> _pieces;
    std::vector<Part> _parts;

    // Scratch of Draw().
    struct Batch {
        const Piece* first = nullptr;
        PixelBounds bounds;
        std::vector<int> parts;
    };
    std::vector<Batch> _batches;
    std::vector<Vertex> _batchVertices;
    std::vector<int> _batchIndices;
};

}  // namespace lt::platform
