/*
 * Runs the whole economy through start, stop and restart-like situations and looks at it from
 * outside: which services are registered, what text is stored, what is logged and which level is
 * requested. Most tests use the fixture's StartEconomy and StopEconomy; the one for a failing
 * start builds the object tree by hand. Stored text is mostly read after StopEconomy, so it shows
 * what the economy left in the store and not what it held in memory.
 */
#include "economy/app/EconomicsApp.h"

#include "economy/app/PlainClassBootstrapEconomics.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressFeaturesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/vibrations/VibrationsService.h"
#include "foundation/app/ILoadableAppService.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageManager.h"
#include "foundation/save/SaveLoadService.h"
#include "foundation/timers/IDateTimeService.h"
#include "meta/locations/MetaCurrencyService.h"
#include "meta/locations/MetaLocationsService.h"
#include "meta/winstreak/WinStreakService.h"
#include "platform/scene/GameObject.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

namespace economy_test {
namespace {

using EconomicsAppTest = EconomyFixture;

TEST_F(EconomicsAppTest, SetupRegistersEveryServiceAndStopUnregistersThem) {
    ASSERT_TRUE(StartEconomy());
    EXPECT_TRUE(IsServiceRegistered<EconomicsApp>());
    EXPECT_TRUE(IsServiceRegistered<SaveLoadService>());
    EXPECT_TRUE(IsServiceRegistered<ProgressLevelService>());
    EXPECT_TRUE(IsServiceRegistered<IDateTimeService>());
    EXPECT_TRUE(IsServiceRegistered<CoinsService>());
    EXPECT_TRUE(IsServiceRegistered<LivesService>());
    EXPECT_TRUE(IsServiceRegistered<BoostersService>());
    EXPECT_TRUE(IsServiceRegistered<ProgressFeaturesService>());
    EXPECT_TRUE(IsServiceRegistered<MetaCurrencyService>());
    EXPECT_TRUE(IsServiceRegistered<WinStreakService>());
    EXPECT_TRUE(IsServiceRegistered<MetaLocationsService>());
    // The concrete type and its interface must lead to one object. The cast turns the first
    // pointer into the interface type, so that both addresses can be compared.
    EXPECT_EQ(static_cast<IVibrationsService*>(ResolveService<VibrationsService>()),
              ResolveService<IVibrationsService>());
    StopEconomy();
    EXPECT_FALSE(IsServiceRegistered<WinStreakService>());
    EXPECT_FALSE(IsServiceRegistered<MetaLocationsService>());
    EXPECT_FALSE(IsServiceRegistered<IVibrationsService>());
    EXPECT_FALSE(IsServiceRegistered<EconomicsApp>());
    EXPECT_FALSE(IsServiceRegistered<SaveLoadService>());
    EXPECT_FALSE(IsServiceRegistered<LivesService>());
    EXPECT_FALSE(IsServiceRegistered<IAppService>());
}

TEST_F(EconomicsAppTest, FirstStartSavesTheConfiguredStartingValues) {
    // No gameplay happens between start and stop, so the text below was saved by the start alone.
    ASSERT_TRUE(StartEconomy());
    StopEconomy();
    // The full text is compared here and below, so renaming, adding or reordering a saved field
    // fails this test.
    EXPECT_EQ(Stored("SaveDataCoins"), R"({"Coins":{"Value":0},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    EXPECT_EQ(Stored("SaveDataLives"),
              R"({"Lives":{"Value":5},"NextLiveRefillCompleteTime":{"Value":null},)"
              R"("LivesInfinityEndTime":{"Value":null},"LivesInfinityAppliedDurationInSec":{"Value":0},)"
              R"("Version":"1.0","SaveKey":"SaveDataLives"})");
    EXPECT_EQ(
        Stored("SaveDataBoosters"),
        R"({"Boosters":{"cut_rope":3,"shuffle":3,"freeze_time":3},)"
        R"("LastSeenBoosterUnlockOnLevelNumber":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataBoosters"})");
}

// A child placed before the bootstrap that needs a service the bootstrap has not made yet.
class EarlyLivesReader final : public pr::Component, public ILoadableAppService {
public:
    // The result is dropped; the lookup itself is what has to fail.
    void Load() override { ResolveService<LivesService>(); }
};

TEST_F(EconomicsAppTest, AServiceMissingAtStartIsNamedAndTheStartFails) {
    // Assembled by hand instead of through StartEconomy, because the early child has to be created
    // ahead of the bootstrap.
    store = std::make_unique<pr::SqlitePreferenceStore>(pr::SqlitePreferenceStore::FileIn(dataFolder.Path()));
    appObject = &pr::GameObject::Create("EconomicsApp");
    App& app = appObject->AddComponent<App>();
    pr::GameObject::Create("Early", &appObject->GetTransform()).AddComponent<EarlyLivesReader>();
    pr::GameObject::Create("Bootstrap", &appObject->GetTransform())
        .AddComponent<PlainClassBootstrapEconomics>(*store, calendar);
    // Added after the children, so they are all in place when Setup loads the services.
    EconomicsApp& economics = appObject->AddComponent<EconomicsApp>(pr::Ref<App>(app), AuthoredConfig());

    EXPECT_FALSE(economics.Setup());
    EXPECT_TRUE(log.Contains("LivesService"));
}

TEST_F(EconomicsAppTest, StoppingWritesNothingAndTheLoopsTouchNothingAfterwards) {
    ASSERT_TRUE(StartEconomy());
    // Takes the lives from the starting 5 to 3, the number looked for at the end.
    Service<LivesService>().RemoveLives(2);
    RunFrames(3);
    StopEconomy();
    const std::string lives = Stored("SaveDataLives");
    // Ten minutes pass and frames run after the stop; a refill loop still alive could change the
    // stored lives.
    Clock().AdvanceSeconds(600);
    RunSeconds(1);
    EXPECT_EQ(Stored("SaveDataLives"), lives);
    // Makes sure the two equal texts really hold the lives, since two empty strings would be equal
    // as well.
    EXPECT_NE(lives.find(R"("Lives":{"Value":3})"), std::string::npos) << lives;
}

TEST_F(EconomicsAppTest, ServicesReadConfigurationValuesChangedAfterLoad) {
    ASSERT_TRUE(StartEconomy());
    // Changed before the life is removed, so the refill that begins with the removal uses the new
    // duration. With one life missing, the time until full is a single refill of 300 seconds.
    Economics().Config().Lives.LiveRefillDurationInSec = 300;
    Economics().Config().Boosters.BoostersList[0].CostInCoins = 7;
    Service<LivesService>().RemoveLives(1);
    const auto untilFull = Service<LivesService>().Timer().TryGetRefillToMaxTimeSpan();
    // Fatal, because the optional is dereferenced on the next line.
    ASSERT_TRUE(untilFull.has_value());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(*untilFull).count(), 300);
    EXPECT_EQ(Service<BoostersService>().GetBoosterConfig("cut_rope")->CostInCoins, 7);
}

TEST_F(EconomicsAppTest, AStartLeadsIntoTheLevelBelowTheMainScreenLevelElseToTheMainScreen) {
    std::vector<std::int32_t> requested;
    Callback<void(MessageRequestGameLevelLoad)> listener{
        [&](MessageRequestGameLevelLoad m) { requested.push_back(m.LevelNumber); }};
    // Registered before the start, so a level requested by the start itself would show up in the
    // list too.
    MessageManager<MessageRequestGameLevelLoad>::Register(listener);
    ASSERT_TRUE(StartEconomy()); // the main screen from level 3
    using Destination = EconomicsApp::StartDestination;
    // Levels 2 and 3 sit on both sides of the limit: 2 still leads into the level, 3 already to
    // the main screen.
    for (auto [level, destination] :
         {std::pair{1, Destination::CurrentLevel}, std::pair{2, Destination::CurrentLevel},
          std::pair{3, Destination::MainScreen}, std::pair{9, Destination::MainScreen}}) {
        Service<ProgressLevelService>().DebugForceSetLevel(level);
        EXPECT_EQ(Economics().ChooseStartDestination(), destination) << level;
    }
    Service<ProgressLevelService>().DebugForceSetLevel(2);
    Economics().StartApp();
    // Without a main screen in this interface the level starts rather than nothing.
    Service<ProgressLevelService>().DebugForceSetLevel(4);
    // Level 4 chooses the main screen, which cannot be opened here, so the message is logged and
    // level 4 is requested instead.
    Economics().StartApp();
    // The listener and the vector it fills are locals, so it has to be taken off before they go
    // out of scope.
    MessageManager<MessageRequestGameLevelLoad>::UnRegister(listener);
    // Just the two StartApp calls made requests; choosing a destination for the four levels above
    // made none.
    EXPECT_EQ(requested, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(log.Contains("\"MainScreen\" cannot be opened"));
}

} // namespace
} // namespace economy_test
