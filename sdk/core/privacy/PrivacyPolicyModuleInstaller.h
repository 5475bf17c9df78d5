#pragma once

#include "sdk/core/AbstractModuleInstaller.h"

namespace quendel {

/// The privacy module: binds the privacy service and runs its consent sequence first of all modules.
class PrivacyPolicyModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    pr::Task<void> Initialize() override;
    bool IsWaitingForPlayer() const override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

/// The tracking-permission module: its test always says no, so it is never installed.
class AttModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Att; }
    pr::Task<void> Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override { return false; }
    void InstallModule() override;
};

/// The tracking permission: tracking is reported enabled and the request ends at once.
class IAttService {
public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual pr::Task<void> RequestAttAuthorization() = 0;
};
class AttService final : public IAttService {
public:
    bool IsTrackingEnabled() const override { return true; }
    pr::Task<void> RequestAttAuthorization() override;
};

/// The web presenter module: the in-app presenter on the SDK root, ready at once.
class WebPresenterModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    pr::Task<void> Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

/// The load-time hooks of the privacy part.
namespace PrivacyPolicyModuleConfiguration {
void Configure();
}
namespace WebPresenterConfiguration {
void Configure();
}
namespace AttModuleConfiguration {
void Configure();
}
/// Binds the consent manager when the privacy settings use the consent form.
namespace AdMobConfiguration {
void Configure();
}

} // namespace quendel
