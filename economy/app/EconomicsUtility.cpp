#include "economy/app/EconomicsUtility.h"

#include "economy/app/IVirtualCurrencyReports.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/LivesTimer.h"
#include "foundation/app/ServiceLocator.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace {

template <class T> T* FindService(std::string_view what) {
    if (IsServiceRegistered<T>())
        if (T* service = ResolveService<T>()) return service;
    pr::Log::Error(fmt::format("EconomicsUtility: no service to grant {}; nothing is granted", what));
    return nullptr;
}

void ReportEarn(std::string_view currency, std::string_view placement, std::int64_t before,
                std::int64_t delta) {
    if (!IsServiceRegistered<IVirtualCurrencyReports>()) return;
    if (IVirtualCurrencyReports* reports = ResolveService<IVirtualCurrencyReports>())
        reports->EarnVirtualCurrency(currency, placement, before, delta, false);
}

} // namespace

void EconomicsUtility::EarnCoins(std::int32_t coins, std::string_view analyticsPlacement) {
    CoinsService* service = FindService<CoinsService>("coins");
    if (!service) return;
    const std::int32_t before = service->AddCoins(coins);
    ReportEarn("coins", analyticsPlacement, before, coins);
}

void EconomicsUtility::EarnLivesInfinity(std::int32_t durationInSec, std::string_view analyticsPlacement) {
    LivesService* service = FindService<LivesService>("infinite lives");
    if (!service) return;
    service->Timer().TryApplyInfinity(durationInSec);
    ReportEarn("lives", analyticsPlacement, service->Lives(), LivesTimer::InfinityReportValue);
}

void EconomicsUtility::EarnBoosters(const std::vector<BoosterCountConfig>& boosters,
                                    std::string_view analyticsPlacement) {
    if (boosters.empty()) return;
    BoostersService* service = FindService<BoostersService>("boosters");
    if (!service) return;
    for (const BoosterCountConfig& entry : boosters) {
        if (entry.Count <= 0) {
            pr::Log::Warning(fmt::format("EconomicsUtility: booster grant \"{}\" of {} skipped",
                                         entry.BoosterId, entry.Count));
            continue;
        }
        if (!service->GetBoosterConfig(entry.BoosterId)) {
            pr::Log::Warning(fmt::format("EconomicsUtility: booster \"{}\" is not configured; not granted",
                                         entry.BoosterId));
            continue;
        }
        const std::int32_t before =
            service->AddBooster(entry.BoosterId, static_cast<std::uint32_t>(entry.Count));
        ReportEarn("boost_" + entry.BoosterId, analyticsPlacement, before, entry.Count);
    }
}
