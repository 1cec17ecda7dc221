/*
 * Keeps only local placement and computes world values on demand by walking up the parent chain,
 * so nothing needs refreshing when an ancestor moves. RectTransform plugs into the same path
 * through LocalOrigin, deriving x and y from anchors, pivot and the parent's rectangle instead of
 * a stored position. Root objects have no parent link; their order is held by the scene, so the
 * hierarchy methods treat them separately.
 */
#include "platform/transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/bounds.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"

namespace lt::platform {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values depend on the parent chain, so they must be read before the links change.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();

    if (_parent)
        std::erase(_parent->_children, this);
    else if (gameObject()->scene())
        gameObject()->scene()->RemoveRoot(gameObject());

    // Taken while _parent is still the old one, to be compared with the state under the new
    // parent.
    bool wasActive = gameObject()->activeInHierarchy();
    _parent = newParent;
    if (_parent) {
        _parent->_children.push_back(this);
        if (_parent->gameObject()->scene() != gameObject()->scene())
            gameObject()->SetSceneRecursive(_parent->gameObject()->scene());
    } else if (gameObject()->scene()) {
        gameObject()->scene()->AddRoot(gameObject());
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = _parent ? _parent->lossyScale() : Vec3::One();
        // A parent scale of about zero cannot be divided out, so the world scale itself becomes
        // the local one. World scale 2 under a parent scale of 4 gives 0.5; under 0 it stays 2.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    // Comes last, so whatever the activation change triggers finds the links and local values
    // settled.
    bool nowActive = gameObject()->activeInHierarchy();
    if (wasActive != nowActive) gameObject()->PropagateActivation(nowActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : std::vector<Transform*>{};
    if (!_parent) {
        if (auto* scene = gameObject()->scene()) {
            const auto& roots = scene->rootObjects();
            auto it = std::find(roots.begin(), roots.end(), gameObject());
            return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        if (auto* scene = gameObject()->scene()) scene->MoveRoot(gameObject(), index);
        return;
    }
    // The index counts the siblings left after removal: in A, B, C, moving A to 1 gives B, A, C.
    // Clamping turns a negative index into first and a too large one into last.
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Descends one path segment per pass, skipping children already marked for destruction. It does
// not backtrack: with two children named A, "A/B" searches only the first. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : current->_children)
            if (!child->gameObject()->IsDestroyRequested() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Vec3 Transform::localPosition() const {
    Vec2 o = LocalOrigin();
    return {o.x, o.y, _localPosition.z};
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(localPosition(), _localRotation, _localScale);
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through its own matrix first and
    // the root's last.
    for (const Transform* t = _parent; t; t = t->_parent) m = t->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Affine2D m = LocalToWorld();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    // Only x and y go through the parent's inverse; z is stored as the difference from the
    // parent's z. The virtual SetLocalPosition lets a RectTransform convert the result to an
    // anchored position.
    Affine2D inv = _parent->LocalToWorld().Inverse();
    Vec2 local = inv.Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - _parent->position().z});
}

// Multiplies the scales per axis and ignores rotation, so it cannot express the skew of a rotated
// child under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) {
        s.x *= t->_localScale.x;
        s.y *= t->_localScale.y;
        s.z *= t->_localScale.z;
    }
    return s;
}

// A plain sum of angles, not wrapped: 90 under a parent at 300 gives 390.
float Transform::rotation() const {
    float r = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) r += t->_localRotation;
    return r;
}

void Transform::SetRotation(float degrees) {
    _localRotation = degrees - (_parent ? _parent->rotation() : 0.0f);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Affine2D m = LocalToWorld();
    Vec2 p = m.Apply(local.xy());
    return {p.x, p.y, m.tz + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Affine2D m = LocalToWorld();
    Vec2 p = m.Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - m.tz};
}

// --- RectTransform ---

Rect RectTransform::ParentRect() const {
    // Each rect() asks its own parent in turn, so this climbs until a parent is missing or is not
    // a RectTransform.
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    // The span between the anchors scales with the parent and sizeDelta is added. Parent width
    // 800, anchors 0.25 to 0.75 and delta 20 give 420; pivot 0.5 puts the left edge at -210. Equal
    // anchors leave just sizeDelta.
    Rect pr = ParentRect();
    Vec2 size{pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
              pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalOrigin() const {
    Rect pr = ParentRect();
    // The pivot picks the reference point between the anchors: parent x -400, width 800, anchors
    // 0.25 to 0.75 and pivot 0.5 give 0, to which the anchored position is added.
    Vec2 anchorRef{pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
                   pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
    return anchorRef + _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec3 p) {
    // Shifting by the difference cancels the anchor reference, so anchors and size stay untouched.
    // Only z is kept in _localPosition; its x and y are not read here.
    Vec2 current = LocalOrigin();
    _anchoredPosition += p.xy() - current;
    _localPosition.z = p.z;
}

void RectTransform::StretchToParent() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {0, 0};
    _sizeDelta = {0, 0};
}

// With anchored position 10, sizeDelta 100 and pivot 0.5, the offsets are -40 and 60.
Vec2 RectTransform::offsetMin() const {
    return _anchoredPosition - Vec2::Scale(_sizeDelta, _pivot);
}

Vec2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vec2::Scale(_sizeDelta, Vec2{1 - _pivot.x, 1 - _pivot.y});
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner and keeps offsetMax fixed. From offsets -40 and 60 at pivot 0.5,
    // setting -20 makes delta 20, sizeDelta 80 and anchored position 20, so offsetMax is still 60.
    Vec2 delta = v - offsetMin();
    _sizeDelta -= delta;
    _anchoredPosition += Vec2::Scale(delta, Vec2{1 - _pivot.x, 1 - _pivot.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    // The mirrored case: the size grows by delta and the position shifts by the pivot's share,
    // which leaves offsetMin unchanged.
    Vec2 delta = v - offsetMax();
    _sizeDelta += delta;
    _anchoredPosition += Vec2::Scale(delta, _pivot);
}

void RectTransform::SetSize(Vec2 size) {
    // Solves rect() for sizeDelta: width 500 in a parent of 800 with anchors 0.25 to 0.75 stores
    // 100. With anchors apart, a later parent resize changes the size again.
    Rect pr = ParentRect();
    _sizeDelta = {size.x - pr.width * (_anchorMax.x - _anchorMin.x),
                  size.y - pr.height * (_anchorMax.y - _anchorMin.y)};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Affine2D m = LocalToWorld();
    Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        out[i] = {p.x, p.y, m.tz};
    }
}

Rect RectTransform::WorldRect() const {
    return TransformedBounds(LocalToWorld(), rect());
}

}  // namespace lt::platform
