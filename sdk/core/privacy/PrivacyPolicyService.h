#pragma once

#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "sdk/core/di/IResolvable.h"

#include <string>

namespace pr {
class GameObject;
}

namespace quendel {

class IConsentManager;
class IInitObserver;
class IWebPresenter;
struct PrivacyPolicySettings;

/// The player's acceptance of the terms and the privacy policy, and the pages behind them.
class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;
    virtual std::string PrivacyPolicyLink() const = 0;
    virtual std::string TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    virtual bool IsTcfGdprNeeded() const = 0;
    virtual pr::Task<void> InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

/// Runs the consent sequence as the SDK's first module: the privacy window, then the consent
/// platform's form. Acceptance is stored only by the accept button (or the run's own acceptance
/// switch pressing it); a window being shown never counts as consent.
class PrivacyPolicyService final : public IPrivacyPolicyService, public DependencyInjection::IResolvable {
public:
    static constexpr const char* GdprKey = "QuendelGDPR";
    static constexpr const char* TcfGdprKey = "QuendelTcfGDPR";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    std::string PrivacyPolicyLink() const override;
    std::string TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    pr::Task<void> InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;
    void AcceptTcfPrivacyPolicy() override;

    /// True while the window or the consent form waits for the player.
    bool IsWaitingForPlayer() const;
    /// True while the privacy window is on screen.
    bool IsWindowOpen() const { return _isWindowOpen; }

private:
    pr::Task<void> ShowGdpr();
    /// The window from the settings' template, or the built-in one when there is none.
    pr::GameObject* CreateWindow() const;

    const PrivacyPolicySettings* _privacyPolicySettings = nullptr;
    IConsentManager* _consentManager = nullptr;
    IWebPresenter* _webPresenter = nullptr;
    IInitObserver* _initObserver = nullptr;
    bool _isWindowOpen = false;
};

} // namespace quendel
