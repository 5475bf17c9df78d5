/*
 * Builds the economy's services, wires them together and takes them down again. Registration
 * follows the dependencies: save records, then progress, analytics and time, then the services
 * that take these as arguments. The unique_ptr members own the objects while the registry gets raw
 * pointers, so teardown has to unregister a service before destroying it. Teardown follows an
 * order of its own, in which objects that others were handed, such as the records, the wrapper and
 * the clock, are destroyed late.
 */
#include "economy/app/PlainClassBootstrapEconomics.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/DateTimeServiceLocal.h"
#include "economy/app/EconomicsApp.h"
#include "economy/app/EconomicsSaveRecords.h"
#include "economy/app/IVirtualCurrencyReports.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressFeaturesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/save/SaveLoadService.h"
#include "meta/locations/MetaCurrencyService.h"
#include "meta/winstreak/WinStreakService.h"
#include "platform/clients/billing/BillingClient.h"
#include "sdk/core/SdkEnvironment.h"
#include "store/StoreService.h"

#include <string>
#include <vector>

namespace {

// Copies the ids in list order, so the save records do not depend on the config's lifetime.
std::vector<std::string> BoosterIds(const EconomicsConfig& config) {
    std::vector<std::string> ids;
    for (const BoosterEntryConfig& entry : config.Boosters.BoostersList)
        ids.push_back(entry.BoosterId);
    return ids;
}

/// Unloads the service when it was created, unregisters it and lets it go; a second call does nothing.
template <class T> void UnloadAndUnregister(std::unique_ptr<T>& service) {
    if (!service) return;
    // The service is still registered and alive while it unloads; it is destroyed only after the
    // registry has dropped its pointer.
    service->UnLoad();
    UnRegisterService<T>();
    service.reset();
}

} // namespace

PlainClassBootstrapEconomics::PlainClassBootstrapEconomics(pr::IPreferenceStore& store,
                                                           const pr::Calendar& calendar)
    : _store(store), _calendar(calendar) {}

// Defined here because the header only forward-declares the service types, and destroying a
// unique_ptr needs the complete type.
PlainClassBootstrapEconomics::~PlainClassBootstrapEconomics() = default;

void PlainClassBootstrapEconomics::DoRegisterPlainClassServices() {
    // Taken by reference and handed on to the services. BoostersService keeps a pointer to it, so
    // the EconomicsApp's config must outlive them.
    const EconomicsConfig& config = ResolveService<EconomicsApp>()->Config();

    // Comes first because the services below fetch their models from it; BoostersService::Load
    // throws when its record is missing.
    _saveLoadService = std::make_unique<SaveLoadService>();
    _saveLoadService->Load(_store, _calendar, CreateEconomicsSaveRecords(BoosterIds(config)));
    RegisterService<SaveLoadService>(_saveLoadService.get());

    // Precedes the analytics wrapper, the boosters, the store and the win streak, which all
    // receive it in Load.
    _progressLevelService = std::make_unique<ProgressLevelService>();
    _progressLevelService->Load(*ResolveService<SaveLoadService>(), config);
    RegisterService<ProgressLevelService>(_progressLevelService.get());

    _analyticsWrapperService = std::make_unique<AnalyticsWrapperService>();
    _analyticsWrapperService->Load(*ResolveService<ProgressLevelService>(), config);
    RegisterService<AnalyticsWrapperService>(_analyticsWrapperService.get());

    _dateTimeService = std::make_unique<DateTimeServiceLocal>(_calendar);
    // Registered under the interface, so the teardown has to unregister IDateTimeService and not
    // the concrete type.
    RegisterService<IDateTimeService>(_dateTimeService.get());

    _coinsService = std::make_unique<CoinsService>();
    _coinsService->Load(*ResolveService<SaveLoadService>(), config);
    RegisterService<CoinsService>(_coinsService.get());

    // The analytics wrapper takes the currency reports, unless another listener was registered for
    // them before the economy started.
    IVirtualCurrencyReports* reports = IsServiceRegistered<IVirtualCurrencyReports>()
                                           ? ResolveService<IVirtualCurrencyReports>()
                                           : ResolveService<AnalyticsWrapperService>();
    _livesService = std::make_unique<LivesService>();
    _livesService->Load(*ResolveService<IDateTimeService>(), reports, *ResolveService<SaveLoadService>(),
                        config);
    RegisterService<LivesService>(_livesService.get());

    _boostersService = std::make_unique<BoostersService>();
    _boostersService->Load(*ResolveService<SaveLoadService>(), config,
                           *ResolveService<ProgressLevelService>());
    RegisterService<BoostersService>(_boostersService.get());

    // Without clients the pointer stays null and the store is loaded with a null billing client.
    if (pr::clients::ClientHub* clients = quendel::SdkEnvironment::Clients())
        _billingClient = std::make_unique<pr::clients::BillingClient>(*clients);
    _storeService = std::make_unique<StoreService>();
    _storeService->Load(*ResolveService<IDateTimeService>(), *ResolveService<SaveLoadService>(),
                        *ResolveService<ProgressLevelService>(), _store, _billingClient.get());
    RegisterService<StoreService>(_storeService.get());

    _progressFeaturesService = std::make_unique<ProgressFeaturesService>();
    _progressFeaturesService->Load(*ResolveService<SaveLoadService>(), config);
    RegisterService<ProgressFeaturesService>(_progressFeaturesService.get());

    _metaCurrencyService = std::make_unique<MetaCurrencyService>();
    _metaCurrencyService->Load(*ResolveService<SaveLoadService>(), config);
    RegisterService<MetaCurrencyService>(_metaCurrencyService.get());

    _winStreakService = std::make_unique<WinStreakService>();
    _winStreakService->Load(*ResolveService<SaveLoadService>(), *ResolveService<IDateTimeService>(),
                            *ResolveService<ProgressLevelService>(), config);
    RegisterService<WinStreakService>(_winStreakService.get());
}

// May run after a regular teardown: the owning pointers are null by then, so the second pass finds
// nothing to do.
void PlainClassBootstrapEconomics::OnDestroy() { DoUnRegisterPlainClassServices(); }

void PlainClassBootstrapEconomics::DoUnRegisterPlainClassServices() {
    // The clock and the wrapper leave the registry first, but the objects live on until the end of
    // this method, because services still to be unloaded were given pointers or references to
    // them.
    if (_dateTimeService) UnRegisterService<IDateTimeService>();
    if (_analyticsWrapperService) UnRegisterService<AnalyticsWrapperService>();
    UnloadAndUnregister(_progressLevelService);
    UnloadAndUnregister(_coinsService);
    UnloadAndUnregister(_livesService);
    UnloadAndUnregister(_boostersService);
    UnloadAndUnregister(_storeService);
    // Released only after the store, which was given this raw pointer in Load.
    _billingClient.reset();
    UnloadAndUnregister(_progressFeaturesService);
    UnloadAndUnregister(_metaCurrencyService);
    UnloadAndUnregister(_winStreakService);
    // The records go last, once no service can write to them any more.
    UnloadAndUnregister(_saveLoadService);
    // The wrapper has nothing to unload; it goes once no service can report to it.
    _analyticsWrapperService.reset();
    _dateTimeService.reset();
}
