#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "sdk/core/privacy/IWebPresenter.h"
#include "sdk/core/utilities/ScreenOrientationService.h"

#include <string>

namespace quendel {

/// Shows pages in the in-game web view, one at a time. The address it keeps is the page on screen:
/// it changes only when a view opens and is cleared when it closes.
class InAppWebPresenter final : public pr::Component, public IWebPresenter, public IWebView {
public:
    void Show(std::string_view url) override;
    SdkEvent<>& OnShowed() override { return _onShowed; }
    SdkEvent<>& OnClosed() override { return _onClosed; }
    bool IsWebViewActive() const { return _isWebViewActive; }
    const std::string& Url() const { return _url; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCloseRequested();
    void OnLoadError(int statusCode, const std::string& message);

    SdkEvent<> _onShowed{"InAppWebPresenter.OnShowed handler"};
    SdkEvent<> _onClosed{"InAppWebPresenter.OnClosed handler"};
    // Ends safely also when the SDK root goes before this view at shut-down.
    pr::ScopedConnection _sizeChanged;
    bool _isWebViewActive = false;
    std::string _url;
};

} // namespace quendel
