/*
 * Ties a module base to one concrete mediation service. Resolving the dependencies fetches the
 * service pointer, and the service's name then goes into the records that the base creates.
 */
#pragma once

#include "sdk/ads/BannerModuleImplementor.h"
#include "sdk/ads/InterstitialModuleImplementor.h"
#include "sdk/ads/RewardedVideoModuleImplementor.h"
#include "sdk/core/di/ServiceLocator.h"

#include <string>

namespace quendel {

/// A module base bound to its mediation service's type `TService`, resolved from the container.
template <class TBase, class TService> class GenericAdModule : public TBase {
public:
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override {
        // The base resolves its coroutine runner here; without this call the runner pointer would
        // stay null.
        TBase::ResolveDependencies(locator);
        _advertisingService = locator.Resolve<TService>();
    }
    TService* AdvertisingService() const { return _advertisingService; }
    // Gives an empty name until the service is resolved, so it can be called early.
    std::string ServiceName() const override {
        return _advertisingService ? _advertisingService->ServiceName() : std::string();
    }

private:
    // Never deleted here; null until ResolveDependencies has run.
    TService* _advertisingService = nullptr;
};

template <class T> using GenericBannerModule = GenericAdModule<BannerModuleImplementor, T>;
template <class T> using GenericInterstitialModule = GenericAdModule<InterstitialModuleImplementor, T>;
template <class T> using GenericRewardedVideoModule = GenericAdModule<RewardedVideoModuleImplementor, T>;

} // namespace quendel
