/*
 * Ties the content's active state to the toggle's value signal from waking to destruction. The
 * handler acts on changes, and Awake itself leaves the content as it is.
 */
#include "foundation/ui/widgets/UIDebugSwitchableContent.h"

#include "platform/scene/GameObject.h"

void UIDebugSwitchableContent::Awake() {
    pr::Toggle* toggle = _toggleToSwitch.Get();
    if (!toggle) return;
    pr::Ref<pr::GameObject> content = _switchableContent;
    _subscription = toggle->OnValueChanged().Connect([content](bool isOn) {
        if (content) content->SetActive(isOn);
    });
}

void UIDebugSwitchableContent::OnDestroy() { _subscription.Disconnect(); }
