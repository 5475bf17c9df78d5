#pragma once

#include "sdk/core/SdkEvent.h"

#include <string>
#include <string_view>

namespace quendel {

/// Shows a web page: in an in-game view, or in the system browser.
class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(std::string_view url) = 0;
};

/// An in-game view of a page, which the ads lock themselves against while it is open.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual SdkEvent<>& OnShowed() = 0;
    virtual SdkEvent<>& OnClosed() = 0;
};

} // namespace quendel
