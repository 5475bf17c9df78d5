#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the GameAnalytics client: info logging, initialisation (keys masked), revenue
/// subscriptions and business events, each a line of the journal "game_analytics".
class GameAnalyticsClient {
public:
    static constexpr const char* kName = "game_analytics";

    explicit GameAnalyticsClient(ClientHub& hub);
    ~GameAnalyticsClient();

    void SetEnabledInfoLog(bool enabled);
    void Initialize(const std::string& gameKey, const std::string& secretKey);
    void SubscribeImpressions(const std::string& mediation);
    void NewBusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType);

private:
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
