/*
 * Draws an image with its texture shifted and wrapped around, and animates that shift without end.
 * The tween started in OnEnable writes textureOffset, and PopulateMesh reads it, cutting the
 * rectangle at the wrap seams into one, two or four quads.
 */
#include "ui/scrolling_image.hpp"

#include <cmath>

#include "platform/render/local_mesh.hpp"
#include "platform/tween/tween_manager.hpp"

namespace lt {

using platform::Rect;
using platform::Vec2;

namespace {

// Rounding down makes negative offsets wrap as well: -0.25 gives 0.75.
float Frac(float v) {
    return v - std::floor(v);
}

// Splits [0, 1) of the rectangle at the point where the shifted texture coordinate wraps.
struct Span {
    float from, to;    // fraction of the rectangle
    float uFrom, uTo;  // fraction of the texture
};

// Returns how many spans were filled. An offset of 0.25 puts the seam at 0.75: the first three
// quarters show texture 0.25 to 1, the last quarter 0 to 0.25.
int Spans(float offset, Span out[2]) {
    float start = Frac(offset);
    if (start <= 0) {
        out[0] = {0, 1, 0, 1};
        return 1;
    }
    float seam = 1 - start;
    out[0] = {0, seam, start, 1};
    out[1] = {seam, 1, 0, start};
    return 2;
}

}  // namespace

void ScrollableImage::PopulateMesh(platform::LocalMesh& mesh, Rect rect) const {
    const platform::Sprite* s = sprite.get();
    if (!s || type != Type::Simple) {
        Image::PopulateMesh(mesh, rect);
        return;
    }
    Rect r = DrawingRect(rect);
    Span xs[2], ys[2];
    int nx = Spans(textureOffset.x, xs), ny = Spans(textureOffset.y, ys);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            Vec2 p0{r.x + r.width * xs[i].from, r.y + r.height * ys[j].from};
            Vec2 p1{r.x + r.width * xs[i].to, r.y + r.height * ys[j].to};
            Vec2 uv0 = s->UvAt(xs[i].uFrom * s->width(), ys[j].uFrom * s->height());
            Vec2 uv1 = s->UvAt(xs[i].uTo * s->width(), ys[j].uTo * s->height());
            mesh.AddQuad(p0, p1, uv0, uv1);
        }
}

void ScrollingImage::OnEnable() {
    if (!image) image = GetComponent<ScrollableImage>();
    if (!image) return;
    ScrollableImage* target = image.get();
    // Enabling again must not leave two loops writing one offset.
    platform::TweenManager::KillByTarget(target);
    target->textureOffset = {0, 0};
    float length = direction.Length();
    // A still direction (or speed) keeps the texture where it is; an endless loop over no
    // distance would never advance.
    if (length < kMinDirection || speed <= 0) return;
    // The offset runs against the direction because lowering it moves the picture forward. Each
    // loop covers a distance of 1, so a speed of 0.1 takes 10 s. Incremental loops carry on from
    // the last end, which keeps diagonal directions from jumping.
    Vec2 end = Vec2{0, 0} - direction / length;
    platform::Ref<ScrollableImage> ref(target);
    platform::TweenManager::To([ref] { return ref ? ref->textureOffset : Vec2{}; },
                               [ref](Vec2 v) {
                                   if (ref) ref->textureOffset = v;
                               },
                               end, speed)
        .SetSpeedBased(true)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(true)
        .SetLoops(-1, platform::LoopType::Incremental)
        .SetTarget(target, target->LifeToken());
}

}  // namespace lt
