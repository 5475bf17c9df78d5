#pragma once

#include "platform/scene/Component.h"

namespace pr {

/// Fades and gates a whole subtree: its alpha multiplies the alpha of everything below, and
/// interactable / blocks-raycasts switch controls and pointer hits off below it. Nested groups
/// multiply (and a group that ignores its parents starts afresh). Only enabled groups count.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// The product of the alphas of the groups on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    /// False when a group on `object` or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when a group on `object` or an ancestor lets pointer hits through.
    static bool AllowsRaycasts(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace pr
