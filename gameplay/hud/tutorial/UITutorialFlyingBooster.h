#pragma once

#include "gameplay/hud/tutorial/UITutorialFlyingElement.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <vector>

/// The flight of one booster's icons into its button: a number of copies leave one after the
/// other, and the completion runs when the last has arrived.
class UITutorialFlyingBooster : public pr::Component {
public:
    /// Makes one flying icon under the given parent (the element template).
    using ElementTemplate = std::function<UITutorialFlyingElement&(pr::RectTransform& parent)>;

    UITutorialFlyingBooster(pr::Ref<pr::RectTransform> myRect, ElementTemplate elementTemplate)
        : _myRect(std::move(myRect)), _elementTemplate(std::move(elementTemplate)) {}

    void Prepare(int count, float delay, const pr::Ref<pr::RectTransform>& animationTarget,
                 std::function<void()> onAnimationsComplete);
    void ClearActiveElements();
    size_t ActiveCount() const { return _activeElements.size(); }

    std::function<void()> OnComplete;

protected:
    void OnDisable() override;

private:
    void OnElementFlyComplete(UITutorialFlyingElement& element);

    pr::Ref<pr::RectTransform> _myRect;
    ElementTemplate _elementTemplate;
    std::vector<pr::Ref<UITutorialFlyingElement>> _activeElements;
};
