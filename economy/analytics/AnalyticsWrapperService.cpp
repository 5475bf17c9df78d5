/*
 * Turns moments of the game into events and passes them to the sender chosen in Load, which must
 * run before any other call because the sender, progress and configuration pointers are null until
 * then. Named events are built in the shared property map, which each method clears first, and
 * leave through SendEvent, where the configured providers add their values last. Level start and
 * end use the same map but go to the sender's own level calls. Store and purchase reports pass
 * straight through, and a successful purchase is also sent as a named event.
 */
#include "economy/analytics/AnalyticsWrapperService.h"

#include "economy/analytics/AnalyticsEventKey.h"
#include "economy/analytics/AnalyticsParameterKey.h"
#include "economy/analytics/AnalyticsSenderQuendel.h"
#include "economy/analytics/AnalyticsValueKey.h"
#include "economy/progress/ProgressLevelService.h"

#include <algorithm>
#include <limits>

namespace {

/// Properties are whole numbers of 32 bits, as the providers take them.
std::int32_t Whole32(std::int64_t value) {
    // Clamps before the cast, so an amount beyond the range stays at its limit: 3000000000 becomes
    // 2147483647, where a plain cast would give -1294967296.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

AnalyticsWrapperService::AnalyticsWrapperService() = default;
AnalyticsWrapperService::~AnalyticsWrapperService() = default;

void AnalyticsWrapperService::Load(const ProgressLevelService& progressLevelService,
                                   const EconomicsConfig& config, std::unique_ptr<IAnalyticsSender> sender) {
    // The default sender looks up its providers while it is constructed here, so the SDK has to
    // have bound them before Load runs.
    _analyticsSender = sender ? std::move(sender) : std::make_unique<AnalyticsSenderQuendel>();
    _properties.clear();
    _stringBuilder.clear();
    _cachedProgressLevelService = &progressLevelService;
    // Points into the caller's configuration instead of copying it, so a provider added to the
    // list after Load is asked as well.
    _cachedAnalyticsConfig = &config.Analytics;
}

void AnalyticsWrapperService::SendEvent(const std::string& eventName, JsonMap& properties,
                                        bool isFillWithCustomProperties, bool isSendToOstrel,
                                        bool isSendToAppMetrica) {
    // The providers write into the caller's own map after it is filled, so they can read the
    // event's values and replace them; the caller sees those changes too.
    if (isFillWithCustomProperties) FillWithCustomProperties(eventName, properties);
    _analyticsSender->SendEvent(eventName, properties, isSendToOstrel, isSendToAppMetrica);
}

void AnalyticsWrapperService::FillWithLevelProperties(JsonMap& properties, bool isFillWithPreviousLevel,
                                                      bool isAddLevelId) {
    // The number is read from progress at each call. With progress at 8, a reward for the level
    // just finished passes true and reports 7, with "id_level_7" as its id.
    const std::int32_t levelNumber =
        _cachedProgressLevelService->LevelNumber() - (isFillWithPreviousLevel ? 1 : 0);
    properties.insert_or_assign(AnalyticsParameterKey::LevelNumber, levelNumber);
    if (!isAddLevelId) return;
    // Assigning drops the id left by the previous event while the buffer is reused.
    _stringBuilder.assign(AnalyticsValueKey::LevelIdPrefix);
    _stringBuilder += std::to_string(levelNumber);
    properties.insert_or_assign(AnalyticsParameterKey::LevelId, _stringBuilder);
}

void AnalyticsWrapperService::FillWithCustomProperties(std::string_view eventName,
                                                       JsonMap& properties) const {
    _cachedAnalyticsConfig->FillWithCustomProperties(eventName, properties);
}

// The returned reference is to the shared map, so it holds good only until the next event clears
// it; the level reports pass it on by value at once. The event name reaches the providers but is
// not put into the map.
JsonMap& AnalyticsWrapperService::LevelEventProperties(const char* eventName) {
    _properties.clear();
    FillWithLevelProperties(_properties, false, true);
    FillWithCustomProperties(eventName, _properties);
    return _properties;
}

void AnalyticsWrapperService::GameStartLevel() {
    _analyticsSender->NotifyLevelStart(LevelEventProperties(AnalyticsEventKey::LevelStart));
}

// Takes the level that progress holds at the moment of the call, without stepping back one, so
// calling it after progress has advanced would report the next level as completed.
void AnalyticsWrapperService::GameCompleteLevel() {
    _analyticsSender->NotifyLevelCompleted(LevelEventProperties(AnalyticsEventKey::LevelFinish), true);
}

// The sender receives no event name here, so the false flag is what tells a failed level from a
// completed one.
void AnalyticsWrapperService::GameFailLevel() {
    _analyticsSender->NotifyLevelCompleted(LevelEventProperties(AnalyticsEventKey::LevelFail), false);
}

void AnalyticsWrapperService::GameRestartLevel(std::string_view spendCurrencyName) {
    _properties.clear();
    _properties.insert_or_assign(AnalyticsParameterKey::Name, spendCurrencyName);
    FillWithLevelProperties(_properties, false, true);
    SendEvent(AnalyticsEventKey::GameRestartLevel, _properties, true, true, true);
}

void AnalyticsWrapperService::GameLeaveLevel() {
    _properties.clear();
    FillWithLevelProperties(_properties, false, true);
    SendEvent(AnalyticsEventKey::GameLeaveLevel, _properties, true, true, true);
}

void AnalyticsWrapperService::SpendVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                   std::int64_t valueBefore, std::int64_t deltaValue,
                                                   bool isSendPreviousLevelNumber) {
    // The amount is passed on with the sign the caller gave it; the event name is what marks it as
    // spending rather than earning.
    SendCurrencyEvent(AnalyticsEventKey::VirtualCurrencySpend, currencyName, placement, valueBefore,
                      deltaValue, isSendPreviousLevelNumber);
}

void AnalyticsWrapperService::EarnVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                  std::int64_t valueBefore, std::int64_t deltaValue,
                                                  bool isSendPreviousLevelNumber) {
    SendCurrencyEvent(AnalyticsEventKey::VirtualCurrencyEarn, currencyName, placement, valueBefore,
                      deltaValue, isSendPreviousLevelNumber);
}

// Common body of spending and earning. It reports the balance before the change and the change
// itself, not the balance after: 500 coins with 100 spent gives a current value of 500 and a value
// of 100.
void AnalyticsWrapperService::SendCurrencyEvent(const char* eventName, std::string_view currencyName,
                                                std::string_view placement, std::int64_t valueBefore,
                                                std::int64_t deltaValue, bool isSendPreviousLevelNumber) {
    _properties.clear();
    _properties.insert_or_assign(AnalyticsParameterKey::Name, currencyName);
    _properties.insert_or_assign(AnalyticsParameterKey::Placement, placement);
    _properties.insert_or_assign(AnalyticsParameterKey::CurrentValue, Whole32(valueBefore));
    _properties.insert_or_assign(AnalyticsParameterKey::Value, Whole32(deltaValue));
    FillWithLevelProperties(_properties, isSendPreviousLevelNumber, true);
    SendEvent(eventName, _properties, true, true, true);
}

void AnalyticsWrapperService::SendLevelEvent(const char* eventName, bool isAddLevelId,
                                             std::string_view extraKey, std::string_view extraValue) {
    _properties.clear();
    FillWithLevelProperties(_properties, false, isAddLevelId);
    // An empty key means the event has no extra property, while an empty value under a real key is
    // still sent. The key is copied because a view does not convert to a string implicitly.
    if (!extraKey.empty()) _properties.insert_or_assign(std::string(extraKey), extraValue);
    SendEvent(eventName, _properties, true, true, true);
}

// Location events carry the level number without the level id, hence the false.
void AnalyticsWrapperService::MetaLocationsEnter() {
    SendLevelEvent(AnalyticsEventKey::MetaEnter, false, {}, {});
}

void AnalyticsWrapperService::MetaLocationsPressBuild(std::string_view locationId) {
    SendLevelEvent(AnalyticsEventKey::PressBuildButton, false, AnalyticsParameterKey::LocationId, locationId);
}

void AnalyticsWrapperService::MetaLocationCompleted(std::string_view locationId) {
    SendLevelEvent(AnalyticsEventKey::LocationCompleted, false, AnalyticsParameterKey::LocationId,
                   locationId);
}

// The flags after the map stand for custom properties, Ostrel and AppMetrica in that order, so ad
// events skip Ostrel. They carry no level unless a provider adds one.
void AnalyticsWrapperService::AdsCompleteShowRewarded(std::string_view placement) {
    _properties.clear();
    _properties.insert_or_assign(AnalyticsParameterKey::Placement, placement);
    SendEvent(AnalyticsEventKey::CompleteShowRewarded, _properties, true, false, true);
}

void AnalyticsWrapperService::AdsCompleteShowInterstitial(std::string_view placement) {
    _properties.clear();
    _properties.insert_or_assign(AnalyticsParameterKey::Placement, placement);
    SendEvent(AnalyticsEventKey::CompleteShowInterstitial, _properties, true, false, true);
}

// Reports the purchase twice: the sender gets the full record first, then a named event with just
// the product id goes to AppMetrica and not to Ostrel.
void AnalyticsWrapperService::PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase) {
    _analyticsSender->PurchaseSuccess(purchase);
    _properties.clear();
    _properties.insert_or_assign(AnalyticsParameterKey::IdInApp, purchase.ProductId);
    SendEvent(AnalyticsEventKey::Purchase, _properties, true, false, true);
}

// This and the next two reports leave the shared map alone and ask no providers.
void AnalyticsWrapperService::StoreShow() { _analyticsSender->StoreShow(); }

void AnalyticsWrapperService::PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase) {
    _analyticsSender->PurchaseInitiate(purchase);
}

void AnalyticsWrapperService::PurchaseError(const AnalyticsPurchaseError& purchase) {
    _analyticsSender->PurchaseError(purchase);
}

void AnalyticsWrapperService::OfferShow(std::string_view placement, std::string_view productId) {
    SendOfferEvent(AnalyticsEventKey::SpecialOfferShow, placement, productId);
}

void AnalyticsWrapperService::OfferPurchased(std::string_view placement, std::string_view productId) {
    SendOfferEvent(AnalyticsEventKey::SpecialOfferPurchased, placement, productId);
}

// The placement serves as the property's key and the product id as its value, so placement "main"
// with product "pack_1" sends "main": "pack_1", and the key changes with the placement.
void AnalyticsWrapperService::SendOfferEvent(const char* eventName, std::string_view placement,
                                             std::string_view productId) {
    _properties.clear();
    _properties.insert_or_assign(std::string(placement), productId);
    SendEvent(eventName, _properties, true, true, true);
}
