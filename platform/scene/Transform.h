#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <string_view>

namespace pr {

/// Where an object is: parent, ordered children and the local and world position, rotation and
/// scale. Every game object has exactly one.
class Transform : public Component {
public:
    Transform* Parent() const;
    /// Reparents the object. With `worldPositionStays` the world placement is kept, else the local
    /// one. A null parent makes it a root of its scene. Refuses (with an error) to make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    /// True for this transform itself and for any of its descendants' ancestors.
    bool IsChildOf(const Transform& ancestor) const;

    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by name, or by a "/"-separated path of names; null when none matches.
    Transform* Find(std::string_view path) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { _localRotation = Quaternion::Euler(degrees); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The world scale, ignoring the skew that rotated non-uniform parents would add.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    /// Directions turn only; vectors also scale.
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    /// Turns the object by `degrees` about the world axis through `point`.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

protected:
    bool TakesLifecycleCalls() const override { return false; }

private:
    friend class GameObject;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace pr
