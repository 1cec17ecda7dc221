#pragma once
// Position, rotation (about z, degrees) and scale of an object, and its place in the hierarchy.
// RectTransform adds the layout rectangle of UI elements (anchors, pivot, size).
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace lt::platform {

struct EngineDetail;

class Transform : public Component {
public:
    Transform* parent() const { return _parent; }
    // Moves this transform under `parent` (nullptr = root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // "Child/Grandchild" by names, direct children first match.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    Vec3 localPosition() const;
    virtual void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }
    Vec3 lossyScale() const;
    float localRotation() const { return _localRotation; }  // degrees about z
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    float rotation() const;
    void SetRotation(float degrees);

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    // Where the local origin sits in the parent's space (RectTransform computes it from anchors).
    virtual Vec2 LocalOrigin() const { return _localPosition.xy(); }
    Vec3 _localPosition;

private:
    friend class GameObject;
    friend struct EngineDetail;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localScale = Vec3::One();
    float _localRotation = 0;
};

class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vec2 v) { _pivot = v; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    // Stretch to fill the parent (anchors 0..1, no offsets).
    void StretchToParent();

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the size along the anchors' axes (the engines' SetSizeWithCurrentAnchors).
    void SetSize(Vec2 size);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    Rect WorldRect() const;  // axis-aligned bounds of the corners

    void SetLocalPosition(Vec3 p) override;

protected:
    Vec2 LocalOrigin() const override;

private:
    Rect ParentRect() const;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
};

}  // namespace lt::platform
