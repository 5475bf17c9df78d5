/*
 * Pairs each grant of coins, infinite lives or boosters with its analytics report. The grant runs
 * first because the report needs a figure from it: the count before for coins and boosters, the
 * lives held afterwards for infinity. The last argument of the reports is false, so they name the
 * current level and not the one just won.
 */
#include "economy/app/EconomicsUtility.h"

#include "economy/analytics/AnalyticsValueKey.h"
#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "foundation/app/ServiceLocator.h"

void EconomicsUtility::EarnCoins(std::int64_t coins, std::string_view analyticsPlacement) {
    const std::int32_t before = ResolveService<CoinsService>()->AddCoins(coins);
    ResolveService<AnalyticsWrapperService>()->EarnVirtualCurrency(AnalyticsValueKey::Coins,
                                                                   analyticsPlacement, before, coins, false);
}

void EconomicsUtility::EarnLivesInfinity(std::int32_t durationInSec, std::string_view analyticsPlacement) {
    LivesService& lives = *ResolveService<LivesService>();
    lives.Timer().TryApplyInfinity(durationInSec);
    ResolveService<AnalyticsWrapperService>()->EarnVirtualCurrency(
        AnalyticsValueKey::Lives, analyticsPlacement, lives.Lives(), AnalyticsValueKey::InfinityAsNumber,
        false);
}

void EconomicsUtility::EarnBooster(BoostersService& boostersService,
                                   AnalyticsWrapperService& analyticsService, const std::string& boosterId,
                                   std::uint32_t boosterCount, std::string_view analyticsPlacement) {
    // Checked here although AddBooster refuses unknown ids too: it would still answer a count, and
    // a grant that never happened would be reported.
    if (!boostersService.GetBoosterConfig(boosterId)) return;
    const std::int32_t before = boostersService.AddBooster(boosterId, boosterCount);
    analyticsService.EarnVirtualCurrency(AnalyticsValueKey::GetBoostValue(boosterId), analyticsPlacement,
                                         before, boosterCount, false);
}

void EconomicsUtility::EarnBoosters(const std::vector<BoosterCountConfig>& boosters,
                                    std::string_view analyticsPlacement) {
    if (boosters.empty()) return;
    BoostersService& boostersService = *ResolveService<BoostersService>();
    AnalyticsWrapperService& analyticsService = *ResolveService<AnalyticsWrapperService>();
    // An id listed twice is granted and reported twice. With 1 in stock and entries of 2 and 3,
    // the reports carry 1 and then 3 as the count before.
    for (const BoosterCountConfig& booster : boosters)
        EarnBooster(boostersService, analyticsService, booster.BoosterId, booster.Count, analyticsPlacement);
}
