#pragma once

#include "platform/assets/TextAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeAttachmentComponent.h"
#include "platform/world/RopeCursorComponent.h"
#include "platform/world/RopeRendererComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace pr {
class Material;
}

/// The physics side of one rope element: restoring its stored shape at level start, the stretch
/// that holds a dragged pin back and tints the rope, the outline pulse, the reel-in of a collapse,
/// and taking the physics rope apart.
class RopeControlComponent : public pr::Component {
public:
    /// Shader properties and keywords of the rope material.
    static constexpr std::string_view RopeLimitFactor = "_RopeLimitFactor";
    static constexpr std::string_view BounceOutlineKeyword = "_BOUNCE_OUTLINE";

    /// The element's authored parts and lengths.
    struct Parts {
        pr::Ref<pr::RopeRendererComponent> ropeRenderer;
        std::optional<pr::TextAsset> ropeSaveData;
        std::vector<pr::Ref<pr::RopeAttachmentComponent>> attachments;
        pr::Ref<pr::RopeCursorComponent> cursor;
        pr::Ref<pr::RopeActorComponent> rope;
        float ropeMinLength = 0.65f;
        float ropeMaxLength = 1.0f;
        float ropeHighlightThreshold = 0.8f;
        float ropeHighlightOffset = 0.8f;
        float ropePinMoveConstrain = 0.7f;
    };

    explicit RopeControlComponent(Parts parts);

    /// Unties the rope and starts restoring its stored shape (not awaited).
    void Initialize();
    /// True once the restore has written the stored state and tied the rope again.
    bool IsRestored() const { return _isRestored; }
    /// 0 while the rope is no longer than its rest length, 1 once stretched by the constrain length.
    float PinMoveConstrain() const;
    void HighlightRopeLimits(bool isEnabled);
    void SetHighlightFactor(float colorLerpFactor);
    void SetBounceOutlineAnimationActive(bool isActive);
    void ApplyColorScheme(const std::shared_ptr<pr::Material>& ropeMaterial);
    /// Reels the rope in by its maximum length over `animationTime`.
    void OnCollapseAnimationUpdate(float deltaTime, float animationTime);
    /// Straight distance between the rope's two end particles.
    static float EndDistance(const pr::RopeActorComponent& rope);
    /// A rest-length change kept within the minimum and maximum length (changes below 0.001 are dropped).
    void ChangeRopeLength(float delta);
    void ChangeRopeLengthWithoutLimits(float delta);
    /// Destroys the cursor, the attachments, the renderer and the physics rope (once).
    void Dispose();

    pr::RopeActorComponent* Rope() const { return _rope.Get(); }
    pr::RopeRendererComponent* Renderer() const { return _ropeRenderer.Get(); }
    float RopeMaxLength() const { return _ropeMaxLength; }

private:
    static pr::Task<void> RestoreRopeFromJson(pr::Ref<RopeControlComponent> self);
    void SetAttachmentsEnabled(bool isEnabled);
    void ChangeCursorLength(float delta);
    float Stretch() const;
    pr::Material* RopeMaterial() const;

    pr::Ref<pr::RopeRendererComponent> _ropeRenderer;
    std::optional<pr::TextAsset> _ropeSaveData;
    std::vector<pr::Ref<pr::RopeAttachmentComponent>> _attachments;
    pr::Ref<pr::RopeCursorComponent> _cursor;
    pr::Ref<pr::RopeActorComponent> _rope;
    float _ropeMinLength;
    float _ropeMaxLength;
    float _ropeHighlightThreshold;
    float _ropeHighlightOffset;
    float _ropePinMoveConstrain;
    bool _isRestored = false;
};
