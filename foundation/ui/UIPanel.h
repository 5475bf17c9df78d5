#pragma once

#include "foundation/ui/IPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"

#include <string>

/// The base of screens and popups: showing activates its content (fading its canvas group in
/// when one is set), hiding deactivates it at once.
class UIPanel : public pr::Component, public IPanel {
public:
    /// The object that showing activates and hiding deactivates.
    void SetContent(pr::GameObject* content) { _content = content; }
    pr::GameObject* Content() const { return _content.Get(); }
    /// Seconds of the fade-in when the panel is shown.
    void SetBackFadeOutTime(float seconds) { _backFadeOutTime = seconds; }
    float BackFadeOutTime() const { return _backFadeOutTime; }
    /// The canvas group that showing fades in; none shows without a fade.
    void SetCanvasGroup(pr::CanvasGroup* group) { cg = group; }
    pr::CanvasGroup* GetCanvasGroup() const { return cg.Get(); }

    const std::string& Id() const override { return GetId(); }
    bool ReleaseOnDestroy() const override { return _releaseOnDestroy; }
    void SetReleaseOnDestroy(bool value) override { _releaseOnDestroy = value; }
    Event<IPanel&>& OnDestroyInvoke() override { return _onDestroyInvoke; }
    pr::Task<void> Show() override;
    pr::Task<void> Hide() override;
    pr::GameObject& PanelObject() const override { return GetGameObject(); }

protected:
    virtual const std::string& GetId() const = 0;

private:
    pr::Ref<pr::GameObject> _content;
    float _backFadeOutTime = 0.5f;
    pr::Ref<pr::CanvasGroup> cg;
    bool _releaseOnDestroy = false;
    Event<IPanel&> _onDestroyInvoke;
    pr::TweenHandle _fade;
};
