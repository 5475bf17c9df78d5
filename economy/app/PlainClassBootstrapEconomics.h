#pragma once

#include "foundation/app/PlainClassBootstrap.h"

#include <memory>

namespace pr {
class Calendar;
class IPreferenceStore;
} // namespace pr
namespace pr::clients {
class BillingClient;
}

class AnalyticsWrapperService;
class BoostersService;
class CoinsService;
class DateTimeServiceLocal;
class LivesService;
class MetaCurrencyService;
class ProgressFeaturesService;
class ProgressLevelService;
class SaveLoadService;
class StoreService;
class WinStreakService;

/// Creates the economy's plain services in their fixed order, each loaded before it is registered so
/// that it can resolve those above it, and takes them down again: the services first (the lives
/// loops end there), the save records last, so no service outlives the models it uses.
class PlainClassBootstrapEconomics final : public PlainClassBootstrap {
public:
    /// `store` and `calendar` must outlive the component.
    PlainClassBootstrapEconomics(pr::IPreferenceStore& store, const pr::Calendar& calendar);
    ~PlainClassBootstrapEconomics() override;

protected:
    /// Also when the object goes without the application object unloading it first.
    void OnDestroy() override;
    void DoRegisterPlainClassServices() override;
    void DoUnRegisterPlainClassServices() override;

private:
    pr::IPreferenceStore& _store;
    const pr::Calendar& _calendar;
    std::unique_ptr<SaveLoadService> _saveLoadService;
    std::unique_ptr<ProgressLevelService> _progressLevelService;
    std::unique_ptr<AnalyticsWrapperService> _analyticsWrapperService;
    std::unique_ptr<DateTimeServiceLocal> _dateTimeService;
    std::unique_ptr<CoinsService> _coinsService;
    std::unique_ptr<LivesService> _livesService;
    std::unique_ptr<BoostersService> _boostersService;
    /// The store's billing, over the outside clients the program handed the SDK; none without them.
    std::unique_ptr<pr::clients::BillingClient> _billingClient;
    std::unique_ptr<StoreService> _storeService;
    std::unique_ptr<ProgressFeaturesService> _progressFeaturesService;
    std::unique_ptr<MetaCurrencyService> _metaCurrencyService;
    std::unique_ptr<WinStreakService> _winStreakService;
};
