#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

/// The arrow of the booster introduction: it stands above the booster's button and bobs.
class UITutorialArrow : public pr::Component {
public:
    UITutorialArrow(pr::Ref<pr::RectTransform> myRect, pr::Ref<pr::RectTransform> arrowRect)
        : _myRect(std::move(myRect)), _arrowRect(std::move(arrowRect)) {}

    /// Places the arrow `initialOffset` above the top of `arrowTarget` (world units).
    void Point(const pr::Rect& arrowTarget);

    float initialOffset = 100;
    float arrowAnimationDuration = 1;
    float arrowAnimationOffset = 50;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    pr::Ref<pr::RectTransform> _myRect;
    pr::Ref<pr::RectTransform> _arrowRect;
    pr::TweenHandle _bob;
    pr::Vector2 _restPosition;
};
