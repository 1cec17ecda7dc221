/*
 * Collects triangles piece by piece, cuts them into parts and sends the parts to the renderer in
 * as few calls as the drawing order allows. Reset comes first, then Use before the vertices and
 * triangles of each piece, then Finish, and only then Draw with indices into the parts. Vertices
 * and indices lie in two shared arrays that pieces and parts refer to by offset, so nothing is
 * copied until Draw assembles a batch. The hashes and bounds that Finish computes also let
 * FrameCache tell which parts changed between frames and where.
 */
#include "platform/render/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/texture.hpp"

namespace lt::platform {
namespace {

// How many batches back a piece may move to join one of its texture.
constexpr int kBatchLookBack = 24;

// The result depends on the order of the calls, so the same values mixed in another sequence give
// a different hash in general.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// Reads eight bytes at a time through memcpy, which needs no alignment. The last 0 to 7 bytes are
// padded with zeros, and the size is mixed in so that the padding does not pass for data.
std::uint64_t HashBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = Mix(h, w);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p + i, size - i);
    return Mix(h, tail ^ size);
}

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width),
              y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameBatch(const DrawList::Piece& a, const DrawList::Piece& b) {
    // The clip rectangle counts only when clipping is on.
    return a.texture == b.texture && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

void PixelBounds::Add(const PixelBounds& o) {
    // Empty bounds are left out of the union; otherwise the default box at 0,0 of a new batch
    // would stretch it to the output's corner.
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

// The parts are not cleared here: until Finish runs again they still describe the earlier geometry
// and must not be drawn.
void DrawList::Reset(int outputHeight) {
    _outputHeight = outputHeight;
    _finished = false;
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
}

// Flips y to a top-left origin and rounds outward, so that partly covered pixels stay inside. With
// an output 100 high, y from 10.5 to 20.2 becomes top 79 and bottom 90, a height of 11.
ClipRect DrawList::ToClip(const Rect& r) const {
    int x0 = static_cast<int>(std::floor(r.xMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax()));
    int top = static_cast<int>(std::floor(static_cast<float>(_outputHeight) - r.yMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(_outputHeight) - r.yMin()));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

int DrawList::Use(Texture* texture, const std::optional<Rect>& clip) {
    if (!texture) texture = Texture::White().get();
    Piece p;
    p.texture = texture;
    p.clipped = clip.has_value();
    p.clip = clip ? ToClip(*clip) : ClipRect{};
    p.firstVertex = static_cast<int>(_vertices.size());
    p.firstIndex = static_cast<int>(_indices.size());
    _pieces.push_back(p);
    // New geometry makes the parts stale, so the next Finish has to split again.
    _finished = false;
    return static_cast<int>(_vertices.size());
}

// The vertex is counted towards the latest piece, so Use must have been called since Reset. The
// flip uses the height given to Reset.
void DrawList::AddVertex(Vec2 screen, Color color, Vec2 uv) {
    _vertices.push_back({{screen.x, static_cast<float>(_outputHeight) - screen.y}, color, uv});
    _pieces.back().vertexCount++;
}

// Takes indices into the whole list but stores them relative to the piece: with firstVertex 8, the
// triangle 8, 9, 10 is stored as 0, 1, 2.
void DrawList::AddTriangle(int a, int b, int c) {
    Piece& p = _pieces.back();
    const int base = p.firstVertex;
    _indices.push_back(a - base);
    _indices.push_back(b - base);
    _indices.push_back(c - base);
    p.indexCount += 3;
}

void DrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    int v = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
    // Both triangles share the diagonal from corner 0 to corner 2, which also lets Finish see the
    // quad as one run.
    AddTriangle(v, v + 1, v + 2);
    AddTriangle(v, v + 2, v + 3);
}

void DrawList::Finish(int outputWidth) {
    // Submit and FrameCache both call this, so repeated calls must cost nothing. A different
    // outputWidth has no effect until Reset or Use clears the flag.
    if (_finished) return;
    _finished = true;
    _parts.clear();
    const PixelBounds output{0, 0, outputWidth, _outputHeight};
    // A pixel of margin: the renderer rounds edges either way.
    auto lo = [](float f) { return static_cast<int>(std::max(-1e8f, std::floor(f))) - 1; };
    auto hi = [](float f) { return static_cast<int>(std::min(1e8f, std::ceil(f))) + 1; };
    for (std::size_t pi = 0; pi < _pieces.size(); ++pi) {
        const Piece& p = _pieces[pi];
        if (p.indexCount == 0 || p.vertexCount == 0) continue;
        if (p.clipped && (p.clip.width <= 0 || p.clip.height <= 0)) continue;
        const int* idx = &_indices[static_cast<std::size_t>(p.firstIndex)];
        // Every part of the piece continues from this hash, so a new texture version or clip
        // changes all of their hashes even when the vertices stay the same.
        const std::uint64_t pieceHash =
            HashBytes(Mix(Mix(reinterpret_cast<std::uintptr_t>(p.texture), p.texture->version()),
                          p.clipped ? 1 : 0),
                      &p.clip, p.clipped ? sizeof(p.clip) : 0);
        // The inner loop moves t past the whole run, so each continue below drops just that run
        // and goes on with the next.
        for (int t = 0; t < p.indexCount;) {
            // Triangles that reach back into the vertices of the run so far belong to it.
            const int start = t;
            int vLo = std::min({idx[t], idx[t + 1], idx[t + 2]});
            int vHi = std::max({idx[t], idx[t + 1], idx[t + 2]});
            for (t += 3; t + 2 < p.indexCount; t += 3) {
                const int tLo = std::min({idx[t], idx[t + 1], idx[t + 2]});
                // For two quads, 0,1,2 0,2,3 and 4,5,6 4,6,7, the second triangle has tLo = 0 and
                // joins, while the third has tLo = 4 above vHi = 3 and starts a new part.
                if (tLo > vHi || tLo < 0) break;
                vLo = std::min(vLo, tLo);
                vHi = std::max({vHi, idx[t], idx[t + 1], idx[t + 2]});
            }
            if (vLo < 0 || vHi >= p.vertexCount) continue;  // indices outside the piece
            Part part;
            part.piece = static_cast<int>(pi);
            part.firstVertex = p.firstVertex + vLo;
            part.vertexCount = vHi - vLo + 1;
            part.firstIndex = p.firstIndex + start;
            part.indexCount = t - start;
            const Vertex* v = &_vertices[static_cast<std::size_t>(part.firstVertex)];
            float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
            for (int i = 1; i < part.vertexCount; ++i) {
                x0 = std::min(x0, v[i].position.x);
                x1 = std::max(x1, v[i].position.x);
                y0 = std::min(y0, v[i].position.y);
                y1 = std::max(y1, v[i].position.y);
            }
            // Must come before lo and hi, since converting an infinity or NaN to int is undefined.
            if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) ||
                !std::isfinite(y1))
                continue;
            // A part wholly off the output ends up with x1 <= x0 or y1 <= y0 here, which the
            // empty() test below catches.
            PixelBounds b{std::max(output.x0, lo(x0)), std::max(output.y0, lo(y0)),
                          std::min(output.x1, hi(x1)), std::min(output.y1, hi(y1))};
            if (p.clipped) {
                b.x0 = std::max(b.x0, p.clip.x);
                b.y0 = std::max(b.y0, p.clip.y);
                b.x1 = std::min(b.x1, p.clip.x + p.clip.width);
                b.y1 = std::min(b.y1, p.clip.y + p.clip.height);
            }
            if (b.empty()) continue;  // nothing of it lands on the output
            part.bounds = b;
            std::uint64_t h = HashBytes(
                pieceHash, v, sizeof(Vertex) * static_cast<std::size_t>(part.vertexCount));
            // Indices are hashed relative to the part's first vertex, so the hash stays the same
            // when other geometry in the list shifts the part's offsets.
            for (int i = start; i < t; ++i) h = Mix(h, static_cast<std::uint64_t>(idx[i] - vLo));
            part.hash = h;
            _parts.push_back(part);
        }
    }
}

// Works in two passes: the first only assigns parts to batches, the second copies each batch's
// geometry together and draws it. The order must hold valid indices into the parts of the latest
// Finish. Batches point into the piece array, which must not change meanwhile.
int DrawList::Draw(Renderer& renderer, const std::vector<int>& order, const ClipRect* within) {
    // Batches: a part joins the latest batch of its texture and clip unless a batch drawn after
    // that one overlaps it (it would then land under something it was drawn over).
    _batches.clear();
    for (int index : order) {
        const Part& part = _parts[static_cast<std::size_t>(index)];
        const Piece& p = _pieces[static_cast<std::size_t>(part.piece)];
        int target = -1;
        const int last = static_cast<int>(_batches.size()) - 1;
        // Looks at the newest batch and up to kBatchLookBack before it. The match is tested before
        // the overlap, because a part appended to a batch is still drawn after everything already
        // in it. Given A, B, C where A and C share a texture, C joins A only if it does not
        // overlap B.
        for (int b = last; b >= 0 && b >= last - kBatchLookBack; --b) {
            if (SameBatch(*_batches[static_cast<std::size_t>(b)].first, p)) {
                target = b;
                break;
            }
            if (_batches[static_cast<std::size_t>(b)].bounds.Overlaps(part.bounds)) break;
        }
        if (target < 0) {
            _batches.push_back({&p, {}, {}});
            target = static_cast<int>(_batches.size()) - 1;
        }
        Batch& batch = _batches[static_cast<std::size_t>(target)];
        batch.parts.push_back(index);
        // The bounds have to grow with each part, or a later part could be moved behind this one
        // despite overlapping it.
        batch.bounds.Add(part.bounds);
    }

    int calls = 0;
    for (const Batch& batch : _batches) {
        TextureHandle handle = batch.first->texture->Handle();
        // Batches without a texture handle are skipped and not counted as calls.
        if (!handle) continue;
        const ClipRect* clip = batch.first->clipped ? &batch.first->clip : nullptr;
        if (within && clip) {
            // Used only to skip batches that cannot show; the renderer is still given both
            // rectangles separately.
            const ClipRect both = Intersect(*clip, *within);
            if (both.width <= 0 || both.height <= 0) continue;  // nothing of it shows
        }
        _batchVertices.clear();
        _batchIndices.clear();
        for (int index : batch.parts) {
            const Part& part = _parts[static_cast<std::size_t>(index)];
            const int pieceFirst = _pieces[static_cast<std::size_t>(part.piece)].firstVertex;
            // Turns piece-relative indices into batch-relative ones. If the piece starts at vertex
            // 10, the part at 14 and the batch already holds 6 vertices, the shift is 6 - 4 = 2,
            // so index 4 becomes 6, the part's first vertex in the batch.
            const int shift =
                static_cast<int>(_batchVertices.size()) - (part.firstVertex - pieceFirst);
            _batchVertices.insert(_batchVertices.end(), _vertices.begin() + part.firstVertex,
                                  _vertices.begin() + part.firstVertex + part.vertexCount);
            for (int i = 0; i < part.indexCount; ++i)
                _batchIndices.push_back(_indices[static_cast<std::size_t>(part.firstIndex + i)] +
                                        shift);
        }
        const int indexCount = static_cast<int>(_batchIndices.size());
        renderer.DrawTriangles(handle, _batchVertices.data(),
                               static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                               indexCount, clip, within);
        renderer.stats().drawCalls++;
        renderer.stats().triangles += indexCount / 3;
        ++calls;
    }
    // Overwritten by each Draw, so after several calls in one frame batchCount() tells only about
    // the last.
    _lastBatches = calls;
    return calls;
}

// The order is the identity, so parts are drawn as they were added, apart from the batching.
void DrawList::Submit(Renderer& renderer) {
    Finish(renderer.OutputWidth());
    std::vector<int> order(_parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Draw(renderer, order);
}

}  // namespace lt::platform
