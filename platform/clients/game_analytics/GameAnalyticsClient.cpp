/*
 * Writes each call and its arguments as one journal line. Nothing is returned or called back, and
 * no method checks that another has run before it.
 */
#include "platform/clients/game_analytics/GameAnalyticsClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

GameAnalyticsClient::GameAnalyticsClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {}
GameAnalyticsClient::~GameAnalyticsClient() = default;

void GameAnalyticsClient::SetEnabledInfoLog(bool enabled) {
    _journal->Write("setEnabledInfoLog", {{"enabled", enabled}});
}

void GameAnalyticsClient::Initialize(const std::string& gameKey, const std::string& secretKey) {
    _journal->Write("initialize", {{"gameKey", gameKey}, {"secretKey", secretKey}});
}

// Records the mediation name alone; no callback is registered here.
void GameAnalyticsClient::SubscribeImpressions(const std::string& mediation) {
    _journal->Write("subscribeImpressions", {{"mediation", mediation}});
}

// The amount is written as the integer received, without conversion for the currency. Empty
// strings are written as they are, so a line has all five keys whatever the caller passes.
void GameAnalyticsClient::NewBusinessEvent(const std::string& currency, std::int32_t amount,
                                           const std::string& itemType, const std::string& itemId,
                                           const std::string& cartType) {
    _journal->Write("newBusinessEvent", {{"currency", currency},
                                         {"amount", amount},
                                         {"itemType", itemType},
                                         {"itemId", itemId},
                                         {"cartType", cartType}});
}

} // namespace pr::clients
