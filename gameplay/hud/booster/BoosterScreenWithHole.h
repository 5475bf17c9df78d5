#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

/// A booster overlay that dims the screen around a see-through hole (the dimming is laid out
/// around the hole's rectangle, so moving the hole moves the clear part).
class BoosterScreenWithHole : public pr::Component {
public:
    explicit BoosterScreenWithHole(pr::Ref<pr::RectTransform> hole) : _hole(std::move(hole)) {}

    /// Points in canvas units from the overlay's lower-left corner.
    void SetHolePositionAndSize(pr::Vector2 center, pr::Vector2 min, pr::Vector2 max);
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    bool IsShown() const { return GetGameObject().ActiveInHierarchy(); }
    pr::RectTransform* Hole() const { return _hole.Get(); }

private:
    pr::Ref<pr::RectTransform> _hole;
};
