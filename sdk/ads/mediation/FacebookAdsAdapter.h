#pragma once

#include "sdk/core/AbstractServiceInstaller.h"

namespace quendel {

/// Starts the audience network's client in limited-data-use mode before the mediation client.
class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions() = 0;
};

class FacebookAdsAdapter final : public IFacebookAdsAdapter {
public:
    static constexpr const char* AdapterVersion = "6.4.0";

    void Initialize() override;
    void SetDataProcessingOptions() override;

private:
    bool _isInitialized = false;
};

/// Binds the adapter when a mediation service that uses it is switched on.
class FacebookAdsAdapterInstaller final : public AbstractServiceInstaller {
public:
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::AdvertisingService;
    }

protected:
    void Install() override;
};

namespace FacebookAdsAdapterConfiguration {
void Configure();
}

} // namespace quendel
