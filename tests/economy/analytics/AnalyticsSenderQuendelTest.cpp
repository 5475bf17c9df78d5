/*
 * Drives an analytics sender against fake SDK services and compares the strings they noted. The
 * first tests bind providers in a locator of their own, build a sender on it and check which
 * provider each flagged event reaches. The level report tests bind a fake game service in the
 * SDK's global locator instead, so their fixture resets that shared state around each test.
 * Bindings come before the sender is constructed, because it does not pick up a provider bound
 * later.
 */
#include "economy/analytics/AnalyticsSenderQuendel.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace economy_test {
namespace {

/// A provider of the SDK's analytics that notes what it was sent, as "name {properties}".
class NotingProvider : public quendel::IAnalytics {
public:
    explicit NotingProvider(std::string name) : _name(std::move(name)) {}
    std::string ServiceName() const override { return _name; }
    // Properties are noted by their number alone, so an event with two of them ends in " 2". A
    // null map gives " none" and an empty one " 0", which keeps the two cases apart.
    void SendEvent(const std::string& eventName, const JsonMap* properties) override {
        Sent.push_back(eventName + (properties ? " " + std::to_string(properties->size()) : " none"));
    }
    std::vector<std::string> Sent;

private:
    std::string _name;
};

// Each provider is bound under its own type, as the SDK binds its services.
class OstrelProvider final : public NotingProvider {
public:
    OstrelProvider() : NotingProvider("OstrelAnalytics") {}
};
class AppMetricaProvider final : public NotingProvider {
public:
    AppMetricaProvider() : NotingProvider("AppMetrica") {}
};
class FirebaseProvider final : public NotingProvider {
public:
    FirebaseProvider() : NotingProvider("Firebase") {}
};

class AnalyticsSenderQuendelTest : public testing::Test {
protected:
    // The locator is handed the addresses of the providers below, which live as long as the
    // fixture; each test's sender is a local and is destroyed before them.
    quendel::DependencyInjection::ServiceLocator sdk;
    OstrelProvider ostrel;
    AppMetricaProvider appMetrica;
    FirebaseProvider firebase;
};

TEST_F(AnalyticsSenderQuendelTest, NamedEventsReachTheProvidersTheyAreFor) {
    // Firebase is bound too, to show that a provider neither flag selects gets nothing.
    sdk.Bind<FirebaseProvider>().FromInstance(&firebase);
    sdk.Bind<OstrelProvider>().FromInstance(&ostrel);
    sdk.Bind<AppMetricaProvider>().FromInstance(&appMetrica);
    AnalyticsSenderQuendel sender(&sdk);
    ASSERT_TRUE(sender.HasOstrelAnalytics());
    ASSERT_TRUE(sender.HasAppMetrica());

    // The two flags select Ostrel and then AppMetrica: true, true reaches both, false, true
    // AppMetrica alone and true, false Ostrel alone.
    sender.SendEvent("meta_enter", {{"level_number", 3}}, true, true);
    sender.SendEvent("complete_show_rewarded", {{"placement", "out_of_lives"}, {"level_number", 3}}, false,
                     true);
    sender.SendEvent("ostrel_only", {}, true, false);

    EXPECT_EQ(ostrel.Sent, (std::vector<std::string>{"meta_enter 1", "ostrel_only 0"}));
    EXPECT_EQ(appMetrica.Sent, (std::vector<std::string>{"meta_enter 1", "complete_show_rewarded 2"}));
    EXPECT_TRUE(firebase.Sent.empty());
}

TEST_F(AnalyticsSenderQuendelTest, AProviderAbsentWhenTheSenderIsMadeIsSkippedForGood) {
    sdk.Bind<AppMetricaProvider>().FromInstance(&appMetrica);
    AnalyticsSenderQuendel sender(&sdk);
    // Bound too late: the event below is flagged for both providers, yet Ostrel gets nothing
    // because the sender looked for its providers when it was constructed.
    sdk.Bind<OstrelProvider>().FromInstance(&ostrel);

    sender.SendEvent("meta_enter", {{"level_number", 3}}, true, true);

    EXPECT_FALSE(sender.HasOstrelAnalytics());
    EXPECT_TRUE(ostrel.Sent.empty());
    EXPECT_EQ(appMetrica.Sent, (std::vector<std::string>{"meta_enter 1"}));
}

TEST_F(AnalyticsSenderQuendelTest, WithoutTheSdkEveryEventGoesNowhere) {
    // One sender is given a null locator and the other is built without arguments; both must
    // accept calls and drop them. The calls return nothing to compare, so getting through them
    // without a crash is the check.
    AnalyticsSenderQuendel withoutContainer(nullptr);
    AnalyticsSenderQuendel withoutRoot;
    for (AnalyticsSenderQuendel* sender : {&withoutContainer, &withoutRoot}) {
        EXPECT_FALSE(sender->HasOstrelAnalytics());
        EXPECT_FALSE(sender->HasAppMetrica());
        sender->SendEvent("meta_enter", {{"level_number", 3}}, true, true);
        sender->NotifyLevelStart({{"level_number", 3}, {"level_id", "id_level_3"}});
        sender->PurchaseError({});
    }
}

/// The SDK's game domain as the level reports reach it, as "start 3 id_level_3 {...}".
class NotingGameService final : public quendel::IAnalyticsGameService {
public:
    void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) override {
        Sent.push_back("start " + Text(level, levelId, data));
    }
    void NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data) override {
        Sent.push_back("continue " + Text(level, levelId, data));
    }
    // The flag picks the first word, so one list shows wins and losses in the order they were
    // reported.
    void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                              const JsonMap& data) override {
        Sent.push_back((completed ? "win " : "fail ") + Text(level, levelId, data));
    }
    // The interface's remaining methods do nothing or return neutral values, and none adds to
    // Sent, so the list holds level reports alone.
    void SendScreenShow(const std::string&, std::optional<std::int32_t>, const JsonMap&) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<std::int32_t>,
                          const JsonMap&) override {}
    quendel::SdkEvent<>& OnAnyEventSent() override { return _onAnyEventSent; }
    quendel::IHeartbeatService* HeartbeatService() override { return nullptr; }
    bool IsLegacyEventSystemEnabled() const override { return false; }
    std::int32_t LastNotifiedLevelCompleteValue() override { return 0; }
    void AddAnalyticsGame(std::shared_ptr<quendel::IAnalyticsGame>) override {}
    void AddAnalyticsHeartbeat(std::shared_ptr<quendel::IAnalyticsHeartbeats>) override {}
    void StartHeartbeatsCollecting() override {}

    std::vector<std::string> Sent;

private:
    // Level 3 with id_level_3 and moves 4 becomes 3 id_level_3 {"moves":4}; an empty map still
    // prints as {}.
    static std::string Text(std::int32_t level, const std::string& levelId, const JsonMap& data) {
        return std::to_string(level) + " " + levelId + " " + JsonUtility::Serialize(JsonValue(data));
    }
    quendel::SdkEvent<> _onAnyEventSent{"OnAnyEventSent handler"};
};

class AnalyticsSenderLevelReports : public testing::Test {
protected:
    AnalyticsSenderLevelReports() {
        quendel::Quendel::Reset();
        quendel::CommonEvents::Reset();
        quendel::Quendel::GetServiceLocator().Bind<quendel::IAnalyticsGameService>().FromInstance(&game);
    }
    // The destructor body runs before the member game is destroyed, so the global locator is reset
    // while the bound object still exists.
    ~AnalyticsSenderLevelReports() override {
        quendel::CommonEvents::Reset();
        quendel::Quendel::Reset();
    }
    NotingGameService game;
};

// The SDK takes the level number and id as arguments of their own; they leave the other properties.
TEST_F(AnalyticsSenderLevelReports, LevelNumberAndIdGoAsArgumentsAndTheRestAsData) {
    AnalyticsSenderQuendel sender(&quendel::Quendel::GetServiceLocator());
    sender.NotifyLevelStart({{"level_number", 3}, {"level_id", "id_level_3"}, {"moves", 4}});
    // The id comes first here and the report is the same, so the order of the two does not matter.
    // With both taken out nothing is left, and the data is {}.
    sender.NotifyLevelCompleted({{"level_id", "id_level_3"}, {"level_number", 3}}, true);
    sender.NotifyLevelCompleted({{"level_number", 4}, {"level_id", "id_level_4"}, {"reason", "time"}}, false);
    EXPECT_EQ(game.Sent, (std::vector<std::string>{R"(start 3 id_level_3 {"moves":4})", "win 3 id_level_3 {}",
                                                   R"(fail 4 id_level_4 {"reason":"time"})"}));
}

} // namespace
} // namespace economy_test
