/*
 * Stores only local position, rotation and scale, and works out world values on demand by
 * recursing up the parent chain. Moving a parent therefore moves its descendants with no update
 * step, and a world read costs more the deeper the object sits. World setters convert into the
 * parent's space and store the result as local. The hierarchy itself lives in the game objects:
 * reparenting and reordering move owning pointers between child lists or the scene's root list.
 */
#include "platform/scene/Transform.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace pr {

namespace {
// An axis scaled to zero has no inverse; it answers 0 so that no infinity or NaN spreads into
// stored positions and scales.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
Vector3 DivideScale(const Vector3& value, const Vector3& by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Transform& Transform::Root() {
    Transform* root = this;
    while (Transform* parent = root->Parent())
        root = parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& object = GetGameObject();
    if (parent == Parent()) return;
    // IsChildOf counts the transform itself, so this also refuses making an object its own parent.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(fmt::format("\"{}\" cannot become a child of its own descendant \"{}\"", object.Name(),
                               parent->GetGameObject().Name()));
        return;
    }
    // World values are read while the old parent is still linked, since they are computed through
    // it.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    // From here until the push_back below, this local pointer is the object's only owner;
    // returning in between would destroy the object and this transform with it.
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
    if (parent) {
        GameObject& parentObject = parent->GetGameObject();
        object._parent = &parentObject;
        if (object._scene != parentObject._scene) object.SetSceneRecursive(parentObject._scene);
        parentObject._children.push_back(std::move(owned));
    } else {
        object._scene->_roots.push_back(std::move(owned));
    }
    // The new parent is linked by now, so the setters convert into its space. With a world scale
    // of 6 under a parent scaled 2, the local scale becomes 3. Without this step the local values
    // stay and the object shifts with its new parent.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        _localScale = parent ? DivideScale(scale, parent->LossyScale()) : scale;
    }
    // Comes last because whether the object is active can depend on the new parent.
    object._lifecycle->RefreshActive(object);
}

size_t Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform& Transform::GetChild(size_t index) const { return GetGameObject().GetChild(index).GetTransform(); }

int Transform::GetSiblingIndex() const {
    GameObject& object = GetGameObject();
    const auto& siblings = object.SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &object) return static_cast<int>(i);
    return -1;
}

// The index is the final place, counted after the object is taken out. In [A, B, C], moving A to 2
// first leaves [B, C], then inserts at 2 to give [B, C, A]. Out-of-range values are clamped to the
// ends, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    GameObject& object = GetGameObject();
    auto& siblings = object.SiblingList();
    int current = GetSiblingIndex();
    if (current < 0) return;
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<GameObject> owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Each name is matched against direct children only, and the first match is taken without trying
// later siblings of the same name. For "a/b", the first child called "a" must itself hold "b", or
// the result is null.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (size_t i = 0; i < at->ChildCount() && !next; ++i)
            if (at->GetChild(i).GetGameObject().Name() == name) next = &at->GetChild(i);
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = rotation;
}

// The local position is a point in the parent's space, so it goes through the parent's transform,
// not this one.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

// Undoes the parent's turn on the left, because Rotation multiplies parent by local in that order;
// swapping the factors would give a different rotation.
void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    _localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

// Scales, rotates, then translates at each level on the way up. Unrotated, with local position 1
// and scale 2 on an axis, local point 3 becomes 1 + 2 * 3 = 7.
Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Runs the steps of TransformPoint backwards, starting from the outermost ancestor: with the same
// numbers, (7 - 1) / 2 = 3. An axis with zero scale yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

// Like TransformPoint but without the positions, so a vector's result does not depend on where the
// objects are.
Vector3 Transform::TransformVector(const Vector3& localVector) const {
    Vector3 inParent = _localRotation * Vector3::Scale(_localScale, localVector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformVector(worldVector) : worldVector;
    return DivideScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

// Turns the offset from the point, then the object itself by the same amount. At x = 3, half a
// turn about the y axis through x = 1 takes the offset 2 to -2 and the object to x = -1.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

} // namespace pr
