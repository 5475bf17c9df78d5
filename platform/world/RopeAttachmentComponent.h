#pragma once

#include "platform/ropes/RopeTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeColliderComponent.h"

namespace pr {

/// Ties one particle of the rope on the same object to a rope collider. The tie holds while the
/// component is enabled on an active object; enabling it again ties the particle where it is then.
class RopeAttachmentComponent : public Component {
public:
    /// `particleInRope` counts from the rope's start; negative values count from its end (-1: the last).
    RopeAttachmentComponent(Ref<RopeColliderComponent> target, int particleInRope, AttachmentType type);
    ~RopeAttachmentComponent() override;

    RopeColliderComponent* Target() const { return _target.Get(); }
    int ParticleInRope() const { return _particleInRope; }
    AttachmentType Type() const { return _type; }
    RopeActorComponent* Actor() const;
    /// Whether the solver holds the tie (enabled or not).
    bool IsBound() const { return _attachment.IsValid(); }

protected:
    void Awake() override;
    void OnEnable() override { ApplyEnabled(); }
    void OnDisable() override { ApplyEnabled(); }
    void OnDestroy() override { Release(); }

private:
    void Bind();
    void ApplyEnabled();
    void Release();

    Ref<RopeColliderComponent> _target;
    int _particleInRope;
    AttachmentType _type;
    Ref<RopeActorComponent> _actor;
    AttachmentHandle _attachment;
    bool _released = false;
};

} // namespace pr
