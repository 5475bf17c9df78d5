/*
 * Checks when the save service reads, writes and releases records, using an in-memory store that
 * counts writes and flushes. A typical test loads the records, resets the counters so that writes
 * made by loading don't count, changes a value and compares the counts and the stored JSON. Tests
 * that seed stored text do so before Load, which is when the models take their values from it.
 * Whole texts are compared, so member order is checked along with the values.
 */
#include "tests/foundation/save/SaveRecordsFixture.h"

#include "economy/boosters/SaveDataBoosters.h"
#include "economy/coins/SaveDataCoins.h"
#include "economy/lives/SaveDataLives.h"
#include "store/ads/SaveDataAds.h"

#include <chrono>

namespace save_test {
namespace {

using SaveLoadServiceTest = SaveRecordsFixture;

// Text of a coins record that still has its default value, as Load leaves it in an empty store.
const std::string CoinsRecord = R"({"Coins":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataCoins"})";

TEST_F(SaveLoadServiceTest, ValueChangeWritesTheWholeRecordOnceAndFlushes) {
    Load();
    store.ResetCounters();
    auto& coins = ModelOf<SaveModelCoins>().Data().Coins;
    coins.SetValue(10);
    // The change to 10 was itself written, so the counters start again here to isolate the
    // repeated value.
    store.ResetCounters();

    coins.SetValue(10);
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_EQ(store.FlushCount(), 0);

    coins.SetValue(20);
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(Stored("SaveDataCoins"), R"({"Coins":{"Value":20},"Version":"1.0","SaveKey":"SaveDataCoins"})");
}

TEST_F(SaveLoadServiceTest, EachChangedValueOfARecordIsOneWrite) {
    Load();
    store.ResetCounters();
    auto& lives = ModelOf<SaveModelLives>().Data();
    // The seconds stand for 09:00:00 UTC on 2024-03-01 and 5,000,000 ticks of 100 ns add half a
    // second, so Berlin's winter offset gives 10:00:00.5+01:00 in the text below.
    const pr::DateTime end =
        calendar.ToLocal(pr::UtcTime(std::chrono::seconds(1'709'283'600)) + pr::Ticks(5'000'000));
    lives.Lives.SetValue(5);
    lives.LivesInfinityEndTime.SetValue(end);
    lives.LivesInfinityAppliedDurationInSec.SetValue(1800);
    // Changes are not gathered into one write: three SetValue calls give three writes and three
    // flushes.
    EXPECT_EQ(store.WriteCount("SaveDataLives"), 3);
    EXPECT_EQ(store.FlushCount(), 3);
    EXPECT_EQ(
        Stored("SaveDataLives"),
        R"({"Lives":{"Value":5},"NextLiveRefillCompleteTime":{"Value":null},)"
        R"("LivesInfinityEndTime":{"Value":"2024-03-01T10:00:00.5+01:00"},)"
        R"("LivesInfinityAppliedDurationInSec":{"Value":1800},"Version":"1.0","SaveKey":"SaveDataLives"})");
}

TEST_F(SaveLoadServiceTest, RecordWithTheCodeVersionIsReadAndNotRewritten) {
    store.SetString("SaveDataCoins", R"({"Coins":{"Value":77},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    store.SetString("SaveDataLives", R"({"Lives":{"Value":2},"Extra":{"Value":1},"Version":"1.0"})");
    // Keeps the two seeding calls out of the counts. The counts below are taken per key because
    // loading writes records that the store lacks.
    store.ResetCounters();
    Load();
    EXPECT_EQ(store.WriteCount("SaveDataCoins"), 0);
    EXPECT_EQ(store.WriteCount("SaveDataLives"), 0);
    EXPECT_EQ(ModelOf<SaveModelCoins>().Data().Coins.Value(), 77);
    const auto& lives = ModelOf<SaveModelLives>().Data();
    EXPECT_EQ(lives.Lives.Value(), 2);
    EXPECT_EQ(lives.LivesInfinityAppliedDurationInSec.Value(), 0)
        << "a member the text lacks keeps its default";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveLoadServiceTest, DateTimeStoredAtAnotherOffsetReadsAsTheSameInstantInLocalTime) {
    store.SetString("SaveDataLives",
                    R"({"NextLiveRefillCompleteTime":{"Value":"2024-03-01T14:00:00.1234567+05:00"},)"
                    R"("Version":"1.0","SaveKey":"SaveDataLives"})");
    Load();
    const auto& refill = ModelOf<SaveModelLives>().Data().NextLiveRefillCompleteTime.Value();
    ASSERT_TRUE(refill.has_value());
    // 14:00 at +05:00 is 09:00 UTC, hence 10:00 at +01:00. All seven fraction digits must survive,
    // as they are single ticks.
    EXPECT_EQ(refill->ToIso8601(), "2024-03-01T10:00:00.1234567+01:00");
}

TEST_F(SaveLoadServiceTest, GetSaveModelFindsLoadedModelsOnly) {
    EXPECT_EQ(saves.GetSaveModel<SaveModelCoins>(), nullptr);
    Load();
    EXPECT_EQ(&saves.GetSaveModel<SaveModelCoins>()->Data(), &ModelOf<SaveModelCoins>().Data());
    // Each model is an ISaveModel, so asking for the base type matches them all and the
    // registration order decides.
    EXPECT_EQ(saves.GetSaveModel<ISaveModel>()->SaveLoadKey(), "SaveDataCoins") << "the first registered one";
    struct SaveModelUnknown : ISaveModel {};
    EXPECT_EQ(saves.GetSaveModel<SaveModelUnknown>(), nullptr);
}

TEST_F(SaveLoadServiceTest, UnLoadDisposesLastToFirstAndNothingIsWrittenAfterwards) {
    Load();
    std::vector<std::string> disposed;
    for (ISaveModel* model : {static_cast<ISaveModel*>(&ModelOf<SaveModelCoins>()),
                              static_cast<ISaveModel*>(&ModelOf<SaveModelLives>()),
                              static_cast<ISaveModel*>(&ModelOf<SaveModelAds>())}) {
        // The handlers are added in creation order, so the reversed list expected below can come
        // only from the order of disposal. The lambda copies the pointer because the loop variable
        // changes.
        model->DisposeEvent().Add(
            Callback<void()>([&disposed, model] { disposed.emplace_back(model->SaveLoadKey()); }));
    }
    // A service keeps its model and its listener past the records' disposal, as the bootstrap's
    // services do: they unload after the save service.
    SaveModelCoins& coinsModel = ModelOf<SaveModelCoins>();
    int heard = 0;
    Callback<void()> listener([&heard] { ++heard; });
    coinsModel.Data().Coins.ValueChanged.Add(listener);
    store.ResetCounters();

    saves.UnLoad();
    EXPECT_EQ(disposed, (std::vector<std::string>{"SaveDataAds", "SaveDataLives", "SaveDataCoins"}));
    EXPECT_EQ(store.WriteCount(), 0) << "nothing is written when the records close";
    EXPECT_EQ(saves.GetSaveModel<SaveModelCoins>(), nullptr);

    // The reference was taken before UnLoad, since ModelOf would throw now. The property still
    // notifies its own listeners, but the change to 500 no longer reaches the store.
    coinsModel.Data().Coins.SetValue(500);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(store.WriteCount(), 0);
    coinsModel.Data().Coins.ValueChanged.Remove(listener);
    EXPECT_EQ(Stored("SaveDataCoins"), CoinsRecord);
}

TEST_F(SaveLoadServiceTest, NoAdsEventFollowsTheWrite) {
    Load();
    auto& ads = ModelOf<SaveModelAds>();
    std::vector<std::string> seen;
    // The handler reads the store while the event runs, so it sees the new value only if the write
    // came first. The 35 characters reach exactly to the comma after the first member.
    ads.EventIsNoAdsActivatedUpdated.Add(Callback<void(bool)>([&](bool isOn) {
        seen.push_back(std::to_string(isOn) + ":" + Stored("SaveDataAds").substr(0, 35));
    }));
    ads.Data().IsNoAdsActivated.SetValue(true);
    ads.Data().AdsPassedDelayInSec.SetValue(30);
    // Neither a change to another field nor setting the same value again raises the event, so one
    // entry is expected.
    ads.Data().IsNoAdsActivated.SetValue(true);
    EXPECT_EQ(seen, (std::vector<std::string>{R"(1:{"IsNoAdsActivated":{"Value":true},)"}));
}

TEST_F(SaveLoadServiceTest, BoosterMapIsWrittenWhenItsOwnerAnnouncesTheChange) {
    Load();
    auto& boosters = ModelOf<SaveModelBoosters>();
    store.ResetCounters();
    // Assigning to a map entry notifies nobody, so nothing is stored until the model's
    // OnValueChangedInvoke is called.
    boosters.Data().Boosters["shuffle"] = 2;
    EXPECT_EQ(store.WriteCount(), 0);
    boosters.OnValueChangedInvoke();
    EXPECT_EQ(store.WriteCount("SaveDataBoosters"), 1);
    EXPECT_EQ(Stored("SaveDataBoosters"), R"({"Boosters":{"shuffle":2},"LastSeenBoosterUnlockOnLevelNumber":)"
                                          R"({"Value":-1},"Version":"1.0","SaveKey":"SaveDataBoosters"})");
}

} // namespace
} // namespace save_test
