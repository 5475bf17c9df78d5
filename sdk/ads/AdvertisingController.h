/*
 * Connects one ad type's controller to the matching module of each service. Initialize finds the
 * modules and subscribes to their events at once, while a service enters the list only when it
 * reports a successful start. The module events end in the handlers of AdvertisingControllerBase,
 * which log, report and pass them on.
 */
#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/ads/AdvertisingControllerBase.h"
#include "sdk/ads/IAdvertisingService.h"
#include "sdk/ads/IEventAds.h"

#include <vector>

namespace quendel {

/// One service whose start succeeded, with its module of the controller's type.
template <class T> struct AdvertisingServiceInfo {
    IAdvertisingService* advertisingService = nullptr;
    T* controlledElement = nullptr;
};

/// The controller of one ad type over the modules `T` of the services that started, in the order
/// they started.
template <class T> class AdvertisingController : public AdvertisingControllerBase {
public:
    /// The services are borrowed: they live in the container, as this controller does.
    void Initialize(const std::vector<IAdvertisingService*>& services);
    // Empty until a first service succeeds; the position in the list is the order of success, not
    // the order given to Initialize.
    const std::vector<AdvertisingServiceInfo<T>>& ServiceInfos() const { return advertisingServiceInfos; }

protected:
    static T* FirstModuleOf(const IAdvertisingService& service);
    void ServiceOnServiceInitialized(IAdvertisingService* service, InitializationStatus status);
    void Subscribe(T& module);

    std::vector<AdvertisingServiceInfo<T>> advertisingServiceInfos;

private:
    // Kept as members so that the connections last as long as the controller, whose `this` the
    // handlers capture.
    std::vector<pr::ScopedConnection> _moduleConnections;
    std::vector<pr::ScopedConnection> _serviceConnections;
};

template <class T> T* AdvertisingController<T>::FirstModuleOf(const IAdvertisingService& service) {
    // The first match in the service's own order wins: for banner, rewarded A, rewarded B and a
    // rewarded `T` the result is A. A null module fails the cast and is passed over.
    for (IEventAds* module : service.SupportedAdsModules())
        if (T* typed = dynamic_cast<T*>(module)) return typed;
    return nullptr;
}

template <class T>
void AdvertisingController<T>::Initialize(const std::vector<IAdvertisingService*>& services) {
    // Resolved before anything is connected, so the first event already finds the analytics
    // service if there is one.
    ResolveAnalytics();
    for (IAdvertisingService* service : services) {
        T* module = service ? FirstModuleOf(*service) : nullptr;
        // A null service or one without a module of this type is not listened to at all, so its
        // start cannot add it to the list.
        if (!module) continue;
        // The event passes only an IInitializable, so the handler takes the service from its
        // capture.
        _serviceConnections.emplace_back(service->OnServiceInitialized().Add(
            [this, service](IInitializable*, InitializationStatus status) {
                ServiceOnServiceInitialized(service, status);
            }));
        // Done without waiting for the start, so module events that come before the success are
        // handled too.
        Subscribe(*module);
    }
}

template <class T>
void AdvertisingController<T>::ServiceOnServiceInitialized(IAdvertisingService* service,
                                                           InitializationStatus status) {
    // Only a success adds the module; after a warning or a failure a later success still does.
    if (status != InitializationStatus::Success) return;
    // A service may report success more than once; without this check its module would be listed
    // twice.
    for (const AdvertisingServiceInfo<T>& info : advertisingServiceInfos)
        if (info.advertisingService == service) return;
    // Looked up again at this moment, so the entry reflects the modules the service has when it
    // succeeds.
    if (T* module = FirstModuleOf(*service)) advertisingServiceInfos.push_back({service, module});
}

template <class T> void AdvertisingController<T>::Subscribe(T& module) {
    // Wraps a handler in a lambda that calls it on this controller. The handlers are named through
    // AdvertisingController because a derived class may not form a pointer to a protected member
    // through the base's name.
    auto bind = [this](void (AdvertisingController::*handler)(AbstractAdActionParams&)) {
        return [this, handler](AbstractAdActionParams& record) { (this->*handler)(record); };
    };
    _moduleConnections.emplace_back(module.OnAdClick().Add(bind(&AdvertisingController::ServiceOnAdClick)));
    _moduleConnections.emplace_back(
        module.OnAdTryShow().Add(bind(&AdvertisingController::ServiceOnAdTryShow)));
    // Opened events go to AdvertisingServiceOnAdOpened and are not wired to HandleOpened here.
    _moduleConnections.emplace_back(module.OnAdOpened().Add(
        [this](AbstractAdActionParams& record) { AdvertisingServiceOnAdOpened(record); }));
    _moduleConnections.emplace_back(module.OnAdClosed().Add(bind(&AdvertisingController::ServiceOnAdClosed)));
    _moduleConnections.emplace_back(
        module.OnAdRequested().Add(bind(&AdvertisingController::ServiceOnAdRequested)));
    _moduleConnections.emplace_back(
        module.OnAdRespond().Add(bind(&AdvertisingController::ServiceOnAdRespond)));
    _moduleConnections.emplace_back(
        module.OnAdFullyWatch().Add(bind(&AdvertisingController::ServiceOnAdFullyWatch)));
    _moduleConnections.emplace_back(module.OnAdNeeded().Add(bind(&AdvertisingController::ServiceOnAdNeeded)));
    _moduleConnections.emplace_back(
        module.OnImpressionDataReceive().Add(bind(&AdvertisingController::ServiceOnImpressionDataReceive)));
}

} // namespace quendel
