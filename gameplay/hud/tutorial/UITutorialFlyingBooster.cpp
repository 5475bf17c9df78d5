/*
 * Launches a staggered group of flying icons and runs one completion callback after the last
 * reports back. The list of active elements is the shared state: Prepare fills it, each arrival
 * removes an entry, and disabling clears it without completing.
 */
#include "gameplay/hud/tutorial/UITutorialFlyingBooster.h"

#include <algorithm>

void UITutorialFlyingBooster::Prepare(int count, float delay,
                                      const pr::Ref<pr::RectTransform>& animationTarget,
                                      std::function<void()> onAnimationsComplete) {
    pr::RectTransform* parent = _myRect.Get();
    if (parent && _elementTemplate) {
        for (int i = 0; i < count; ++i) {
            UITutorialFlyingElement& element = _elementTemplate(*parent);
            element.OnFlyComplete.Add({this, &UITutorialFlyingBooster::OnElementFlyComplete});
            _activeElements.emplace_back(element);
            // Start times are spaced by the delay: with 3 icons and 0.2 they leave at 0, 0.2 and
            // 0.4 seconds.
            element.Start(static_cast<float>(i) * delay, animationTarget);
        }
    }
    OnComplete = std::move(onAnimationsComplete);
}

void UITutorialFlyingBooster::OnElementFlyComplete(UITutorialFlyingElement& element) {
    element.OnFlyComplete.Remove({this, &UITutorialFlyingBooster::OnElementFlyComplete});
    // Entries whose element has died are dropped along with the arriving one, so they can't hold
    // back the completion.
    std::erase_if(_activeElements, [&](const pr::Ref<UITutorialFlyingElement>& entry) {
        return !entry.IsAlive() || entry.Get() == &element;
    });
    if (!_activeElements.empty()) return;
    // The callback is moved out before it runs, so it fires once and may itself call Prepare with
    // a new one.
    if (std::function<void()> complete = std::exchange(OnComplete, nullptr)) complete();
}

void UITutorialFlyingBooster::ClearActiveElements() {
    for (const pr::Ref<UITutorialFlyingElement>& entry : _activeElements)
        if (UITutorialFlyingElement* element = entry.Get()) {
            element->OnFlyComplete.Remove({this, &UITutorialFlyingBooster::OnElementFlyComplete});
            element->Dispose();
        }
    _activeElements.clear();
}

void UITutorialFlyingBooster::OnDisable() {
    // Cleared first, so an interrupted flight doesn't count as an arrival.
    OnComplete = nullptr;
    ClearActiveElements();
}
