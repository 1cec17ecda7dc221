#pragma once
// Draws a skeleton in the world: every slot's region attachment, back to front, from its skin's
// atlas page, tinted by the slot's colour and the skeleton's colour. One world unit is
// `pixelsPerUnit` skeleton pixels; the skeleton's origin sits at the object's position.
//
//   renderer->skeletonDataAsset = {data, "track_beat_1"};
//   renderer->Initialize(true);  // replaces the skeleton, keeping the colour
#include <memory>
#include <optional>

#include "platform/render/world_drawable.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace lt::platform {

class Texture;

class SkeletonRenderer : public WorldDrawable {
public:
    skeleton::SkeletonDataAsset skeletonDataAsset;
    float pixelsPerUnit = 100;

    // Makes the skeleton from `skeletonDataAsset` in its setup pose. Without `overwrite` an
    // existing skeleton is kept. With an empty asset there is no skeleton (nothing is drawn).
    virtual void Initialize(bool overwrite);
    // Shorthand for the two steps of replacing what the skeleton wears.
    void SetSkeletonDataAsset(skeleton::SkeletonDataAsset asset, bool reinitialize = true);

    skeleton::Skeleton* Skeleton() { return _skeleton.get(); }
    const skeleton::Skeleton* Skeleton() const { return _skeleton.get(); }
    bool valid() const { return static_cast<bool>(_skeleton); }

    // Tints the whole skeleton; kept when the skeleton is re-initialised.
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    void Draw(DrawList& list, const Affine2D& worldToScreen,
              const std::optional<Rect>& clip) override;
    bool WorldBounds(Rect& out) const override;

    // The skeleton-to-world transform of this object (skeleton pixels to world units).
    Affine2D SkeletonToWorld() const;

protected:
    void Awake() override;

    std::unique_ptr<skeleton::Skeleton> _skeleton;

private:
    Texture* PageFor(const skeleton::SkinData& skin);

    Color _color = Color::White();
    const skeleton::SkinData* _pageSkin = nullptr;
    std::shared_ptr<Texture> _page;
};

}  // namespace lt::platform
