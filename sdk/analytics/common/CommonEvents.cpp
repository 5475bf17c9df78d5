/*
 * Forwards static calls from the game to the purchase, game, heartbeat and current value services.
 * Each call picks its slot in one shared state, lets the lookup fill that slot if it is empty, and
 * forwards only when a service was found. Some calls check their arguments first, and such a
 * rejected call touches neither the container nor the warning flag. Reset empties the slots, after
 * which the next call looks its service up again.
 */
#include "sdk/analytics/common/CommonEvents.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "sdk/analytics/common/HeartbeatCurrentValues.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/heartbeats/IHeartbeatService.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchases.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

namespace {
// The pointers are borrowed from the container and do not keep the services alive. The warning
// flag is shared by the four slots, so one missing service uses up the warning for the others as
// well.
struct Kept {
    IAnalyticsInAppPurchasesService* purchases = nullptr;
    IAnalyticsGameService* game = nullptr;
    IHeartbeatService* heartbeats = nullptr;
    HeartbeatCurrentValues* currentValues = nullptr;
    bool warned = false;
};
Kept& State() {
    // A static inside the function is built on first use, so calls do not depend on the order in
    // which globals are initialized.
    static Kept kept;
    return kept;
}

/// The kept service, resolved until found; none (with one warning per run) while it is not bound.
template <class T> T* Service(T*& kept) {
    // The slot is taken by reference, so a found service is written back to the state and later
    // calls skip the lookup. A null result is not final: the next call tries again, which lets a
    // service bound later still be found.
    if (!kept) kept = Quendel::GetServiceLocator().Resolve<T>();
    if (!kept && !State().warned) {
        State().warned = true;
        Quendel::Logger().LogWarning(
            "CommonEvents: the analytics module is not installed; reports are dropped");
    }
    return kept;
}

// The purchase service takes prices as text. Callers convert inside the branch for a found
// service, so no text is built for a dropped report.
std::string Price(float value) { return BasicUtility::ToStringInvariant(value, 2, true); }
} // namespace

void CommonEvents::LogStoreShow() {
    if (auto* service = Service(State().purchases)) service->LogStoreShow();
}

void CommonEvents::LogOfferShow(const std::string& offerType, const std::string& offerName,
                                const std::string& productName) {
    if (auto* service = Service(State().purchases)) service->LogOfferShow(offerType, offerName, productName);
}

void CommonEvents::LogPurchaseInit(const std::string& placement, const std::string& productId,
                                   const std::string& productName, const std::string& currencyCode,
                                   float localizedPrice, float realPrice) {
    if (auto* service = Service(State().purchases))
        service->LogPurchaseInit(placement, productId, productName, currencyCode, Price(localizedPrice),
                                 Price(realPrice));
}

void CommonEvents::LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                                      const std::string& productId, const std::string& productName,
                                      const std::string& productType, const std::string& currencyCode,
                                      float localizedPrice, float realPrice) {
    if (auto* service = Service(State().purchases))
        service->LogPurchaseSuccess(placement, transactionId, productId, productName, productType,
                                    currencyCode, Price(localizedPrice), Price(realPrice));
}

void CommonEvents::LogPurchaseError(const std::string& placement, const std::string& errorMessage,
                                    const std::string& productId, const std::string& productName,
                                    const std::string& currencyCode, float localizedPrice, float realPrice) {
    if (auto* service = Service(State().purchases))
        service->LogPurchaseError(placement, errorMessage, productId, productName, currencyCode,
                                  Price(localizedPrice), Price(realPrice));
}

void CommonEvents::NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) {
    if (auto* service = Service(State().game)) service->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data) {
    if (auto* service = Service(State().game)) service->NotifyLevelContinue(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                                        const JsonMap& data) {
    if (auto* service = Service(State().game)) service->NotifyLevelCompleted(level, levelId, completed, data);
}

void CommonEvents::SendScreenShow(const std::string& screenName, std::optional<std::int32_t> levelNumber,
                                  const JsonMap& parameters) {
    if (auto* service = Service(State().game)) service->SendScreenShow(screenName, levelNumber, parameters);
}

void CommonEvents::SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                    std::optional<std::int32_t> levelNumber, const JsonMap& parameters) {
    if (auto* service = Service(State().game))
        service->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

void CommonEvents::AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter) {
    // An empty function would throw when called for its value, so it is turned away before it can
    // be stored.
    if (!getter || IsNullOrWhiteSpace(name)) return;
    // The result is ignored here: a name that is already taken keeps its first getter, and the
    // second one is dropped with a logged error.
    if (auto* values = Service(State().currentValues)) values->Add(name, std::move(getter));
}

void CommonEvents::AddCurrencyIncome(const std::string& name, float value) {
    // Written as a negated comparison so that NaN is rejected too; a test for value <= 0 would be
    // false for NaN and let it through.
    if (!(value > 0) || IsNullOrWhiteSpace(name)) return;
    if (auto* service = Service(State().heartbeats)) service->AddCurrencyIncome(name, value);
}

void CommonEvents::AddCurrencyExpense(const std::string& name, float value) {
    // An expense is given as a positive amount: spending 5 is reported as 5, while -5 is dropped.
    if (!(value > 0) || IsNullOrWhiteSpace(name)) return;
    if (auto* service = Service(State().heartbeats)) service->AddCurrencyExpense(name, value);
}

void CommonEvents::SetGameSpecificAction(const std::string& name, int count) {
    // Only the name is checked; the count goes on as given, zero and negative numbers included.
    if (IsNullOrWhiteSpace(name)) return;
    if (auto* service = Service(State().heartbeats)) service->AddGameSpecificAction(name, count);
}

// Also clears the warning flag, so the next run can warn again. Pointers kept past the life of
// their services would dangle, which is why the whole state is replaced.
void CommonEvents::Reset() { State() = Kept{}; }

} // namespace quendel
