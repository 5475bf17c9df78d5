#pragma once

#include "sdk/core/InitializationStatus.h"
#include "sdk/core/SdkEvent.h"

#include <typeindex>

namespace pr {
class GameObject;
}

namespace quendel {

class IAnalytics;
class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsInAppPurchasesService;
class IAnalyticsUserService;

/// What the analytics module's start was given.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual bool UseLegacyEventSystem() const = 0;
    virtual float HeartbeatsInterval() const = 0;
    /// The scene object that hosts the module's components; none when it is gone.
    virtual pr::GameObject* ParentObject() const = 0;
};

/// Starts the providers and holds the four domain fan-outs.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    virtual bool IsInitialized() const = 0;
    /// None when no ad mediation is switched on.
    virtual IAnalyticsAdsService* AnalyticsAdsService() = 0;
    virtual IAnalyticsGameService* AnalyticsGameService() = 0;
    virtual IAnalyticsUserService* AnalyticsUserService() = 0;
    virtual IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() = 0;
    virtual void Initialize() = 0;
    /// The started provider of that type, else none.
    virtual IAnalytics* GetService(std::type_index providerType) = 0;
    template <class T> T* GetService() { return dynamic_cast<T*>(GetService(std::type_index(typeid(T)))); }
};

} // namespace quendel
