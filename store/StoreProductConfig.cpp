/*
 * Hands a product's contents to the player and answers questions about them. Acquire sends coins,
 * lives and boosters through EconomicsUtility, while the ad removal is written straight to the ads
 * record.
 */
#include "store/StoreProductConfig.h"

#include "economy/analytics/AnalyticsValueKey.h"
#include "economy/app/EconomicsUtility.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/log/Log.h"
#include "store/ads/SaveDataAds.h"

#include <algorithm>

void StoreProductConfig::Acquire(bool isRestored) const {
    const std::string placement = AnalyticsValueKey::GetShopValue(ProductId);
    if (NoAds) AcquireNoAds();
    // The ad removal must stay above this return, as it is the one part a restored purchase
    // receives.
    if (isRestored) return;
    if (CoinsCount > 0) EconomicsUtility::EarnCoins(CoinsCount, placement);
    if (LivesInfinityInSec > 0) EconomicsUtility::EarnLivesInfinity(LivesInfinityInSec, placement);
    EconomicsUtility::EarnBoosters(Boosters, placement);
}

void StoreProductConfig::AcquireNoAds() {
    SaveModelAds* ads = ResolveService<SaveLoadService>()->GetSaveModel<SaveModelAds>();
    // Only the ad removal is lost here: Acquire gets no answer back and goes on to grant the rest.
    if (!ads) {
        pr::Log::Error("Store: the ads record is not open; the ad removal is not saved");
        return;
    }
    // A change of this value is what leads SaveModelAds to raise EventIsNoAdsActivatedUpdated.
    ads->Data().IsNoAdsActivated.SetValue(true);
}

// The output is written even when the answer is false, so the caller's earlier value does not
// survive.
bool StoreProductConfig::TryGetCoins(std::int32_t& coins) const {
    coins = CoinsCount;
    return coins > 0;
}

bool StoreProductConfig::TryGetInfinityLives(std::int32_t& durationInSec) const {
    durationInSec = LivesInfinityInSec;
    return durationInSec > 0;
}

bool StoreProductConfig::TryGetDiscount(std::int32_t& discount) const {
    discount = Discount;
    return discount > 0;
}

std::optional<pr::clients::DecimalPrice> StoreProductConfig::GetDefaultPrice() const {
    std::string digits = DefaultPriceString;
    // Removes each "$" wherever it stands, so "$4.99" is parsed as "4.99".
    digits.erase(std::remove(digits.begin(), digits.end(), '$'), digits.end());
    return pr::clients::DecimalPrice::Parse(digits);
}

float StoreProductConfig::GetDefaultPriceAsFloat() const {
    const auto price = GetDefaultPrice();
    return price ? static_cast<float>(price->ToDouble()) : 0.0f;
}
