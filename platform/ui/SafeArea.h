#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"
#include "platform/ui/LayoutInterfaces.h"

namespace pr {

/// Fits its rectangle to the screen's safe area (the screen without the device's insets) by its
/// anchors, with zero offsets, whenever the screen or the insets change, and reports each applied
/// area as anchor minimum and maximum. Meant for a rectangle that stretches over its canvas.
class SafeArea : public Component, public ILayoutController {
public:
    /// Raised with the applied anchors: at the first layout after enabling and after each change.
    Signal<Vector2, Vector2>& OnSafeAreaApplied() { return _applied; }
    Vector2 AppliedAnchorMin() const { return _anchorMin; }
    Vector2 AppliedAnchorMax() const { return _anchorMax; }
    /// Applies now, without waiting for the next layout; raises the event when anything changed.
    void Apply();

    void SetLayout() override { Apply(); }

protected:
    void OnEnable() override;

private:
    Vector2 _anchorMin;
    Vector2 _anchorMax{1, 1};
    bool _appliedOnce = false;
    Signal<Vector2, Vector2> _applied;
};

} // namespace pr
