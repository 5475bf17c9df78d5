#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

/// Lifts the bottom of the interface on tall screens whose safe area reaches the bottom edge (no
/// bottom inset), so nothing sits under the system's gesture bar.
class UIWidgetBottomAreaModifier : public pr::Component {
public:
    static constexpr float EdgeAspectRatio = 1.8f;
    static constexpr float Epsilon = 0.001f;

    /// Defaults to the widget's own rectangle.
    void SetTargetRect(pr::RectTransform* rect) { _targetRect = rect; }
    void SetModifiedOffsetMin(pr::Vector2 offset) { _modifiedOffsetMin = offset; }
    void SetDefaultOffsetMin(pr::Vector2 offset) { _defaultOffsetMin = offset; }
    /// Sets the target's lower-left offset for a safe area whose lower-left anchor is `anchorMin`.
    void Apply(pr::Vector2 anchorMin, pr::Vector2 anchorMax);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    pr::Ref<pr::RectTransform> _targetRect;
    pr::Vector2 _modifiedOffsetMin{0, 110};
    pr::Vector2 _defaultOffsetMin{0, 0};
    pr::Ref<pr::SafeArea> _safeArea;
    pr::ScopedConnection _subscription;
};
