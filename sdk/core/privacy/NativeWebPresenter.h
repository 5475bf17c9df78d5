#pragma once

#include "platform/scene/Component.h"
#include "sdk/core/privacy/IWebPresenter.h"

namespace quendel {

/// Opens pages in the system browser: https links only, through an argument vector, and only when
/// the browser stand-in allows it; otherwise the address is logged.
class NativeWebPresenter final : public pr::Component, public IWebPresenter {
public:
    void Show(std::string_view url) override;
};

} // namespace quendel
