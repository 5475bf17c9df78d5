/*
 * Covers booster counts, their change messages and the rules for introducing a booster at its
 * unlock level. A test starts the economy with a small booster list of its own, acts through
 * BoostersService and reads back the counts, the saved text or the messages collected by the
 * fixture. Where the current level matters, it is set through ProgressLevelService. The fixture
 * listens from construction to destruction, so messages sent while the economy starts would be
 * collected too.
 */
#include "economy/boosters/BoostersService.h"

#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/messages/MessageManager.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace economy_test {
namespace {

class BoostersServiceTest : public EconomyFixture {
protected:
    BoostersServiceTest() { MessageManager<MessageBoosterCountUpdated>::Register(_listener); }
    // The callback captures this fixture, so it must leave the message manager before the object
    // dies or a later message would call into freed memory.
    ~BoostersServiceTest() override { MessageManager<MessageBoosterCountUpdated>::UnRegister(_listener); }

    BoostersService& Boosters() { return Service<BoostersService>(); }
    // The initial count of 2 is behind the starting values in these tests. It differs from zero so
    // that a newly filled booster can be told from an emptied one.
    static BoosterEntryConfig Entry(std::string id, int firstLevel, bool waits = false) {
        BoosterEntryConfig entry;
        entry.BoosterId = std::move(id);
        entry.InitialCount = 2;
        entry.AvailableFromLevelNumber = firstLevel;
        entry.IsWaitForAvailabilityMessageOnLevel = waits;
        return entry;
    }
    // Replaces only the booster list and leaves the other sections as authored.
    EconomicsConfig ConfigWith(std::vector<BoosterEntryConfig> list) {
        EconomicsConfig config = AuthoredConfig();
        config.Boosters.BoostersList = std::move(list);
        return config;
    }

    // Id and new count of each received message, in order of arrival.
    std::vector<std::pair<std::string, int>> updates;

private:
    Callback<void(MessageBoosterCountUpdated&)> _listener{
        [this](MessageBoosterCountUpdated& m) { updates.emplace_back(m.BoosterId, m.Count); }};
};

// A booster used up by the player must not be refilled by an update. The count of a goes 2 - 2 = 0
// and stays 0 after the restart, while c, which has no saved entry yet, gets its initial 2.
TEST_F(BoostersServiceTest, AnUpdateWithANewBoosterFillsOnlyThatOne) {
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("a", 1), Entry("b", 1)})));
    Boosters().RemoveBooster("a", 2);
    StopEconomy();
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("a", 1), Entry("b", 1), Entry("c", 1)})));
    EXPECT_EQ(Boosters().GetBoosterCount("a"), 0);
    EXPECT_EQ(Boosters().GetBoosterCount("b"), 2);
    EXPECT_EQ(Boosters().GetBoosterCount("c"), 2);
    EXPECT_EQ(Stored("SaveDataBoosters"), R"({"Boosters":{"a":0,"b":2,"c":2},)"
                                          R"("LastSeenBoosterUnlockOnLevelNumber":{"Value":-1},)"
                                          R"("Version":"1.0","SaveKey":"SaveDataBoosters"})");
}

// Adding zero still sends a message, hence the first entry of 2. The additions exceed the signed
// 32-bit range and stop at its maximum instead of wrapping to a negative count, and removing 5
// then counts down from that maximum. The initial fill at the start sends no message, as the list
// has just four entries.
TEST_F(BoostersServiceTest, CountsSaturateAndEveryChangeIsAnnounced) {
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("a", 1)})));
    EXPECT_EQ(Boosters().AddBooster("a", 0), 2);
    Boosters().AddBooster("a", std::numeric_limits<std::uint32_t>::max());
    Boosters().AddBooster("a", std::numeric_limits<std::uint32_t>::max());
    Boosters().RemoveBooster("a", 5);
    const int max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(updates,
              (std::vector<std::pair<std::string, int>>{{"a", 2}, {"a", max}, {"a", max}, {"a", max - 5}}));
}

// An id outside the configured list is harmless: adding returns 0, removing does nothing, the
// config lookup gives null and no message goes out.
TEST_F(BoostersServiceTest, UnknownIdsGetNothing) {
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("a", 1)})));
    EXPECT_EQ(Boosters().AddBooster("ghost", 3), 0);
    Boosters().RemoveBooster("ghost", 1);
    EXPECT_EQ(Boosters().GetBoosterCount("ghost"), 0);
    EXPECT_EQ(Boosters().GetBoosterConfig("ghost"), nullptr);
    EXPECT_TRUE(updates.empty());
}

// The saved -3 becomes 0 and not the initial 2, because an entry for the booster exists.
TEST_F(BoostersServiceTest, NegativeSavedCountsReadAsZero) {
    StoreText("SaveDataBoosters", R"({"Boosters":{"a":-3},"LastSeenBoosterUnlockOnLevelNumber":{"Value":-1},)"
                                  R"("Version":"1.0","SaveKey":"SaveDataBoosters"})");
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("a", 1)})));
    EXPECT_EQ(Boosters().GetBoosterCount("a"), 0);
}

// Two boosters share level 5, and the first in the list is the one returned. The second is not
// made up for at level 6. Once level 7 is recorded as seen, level 5 gives nothing any more, while
// level 8 is still ahead and returns its booster.
TEST_F(BoostersServiceTest, OneBoosterIsIntroducedPerLevelAndOnlyOnce) {
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("first", 5), Entry("second", 5), Entry("later", 8)})));
    std::string id;
    ASSERT_TRUE(Boosters().TryGetUnlockedBooster(5, id));
    EXPECT_EQ(id, "first");
    EXPECT_FALSE(Boosters().TryGetUnlockedBooster(6, id));
    Boosters().SetLastSeenBoosterUnlockOnLevelNumber(7, "");
    EXPECT_FALSE(Boosters().TryGetUnlockedBooster(5, id));
    ASSERT_TRUE(Boosters().TryGetUnlockedBooster(8, id));
    EXPECT_EQ(id, "later");
}

// Waiting and availability are separate answers. At level 2 both are false, at level 3 both are
// true, and recording the unlock as seen ends the waiting.
TEST_F(BoostersServiceTest, WaitingForAvailabilityHoldsOnlyOnTheUnlockLevelUntilSeen) {
    ASSERT_TRUE(StartEconomy(ConfigWith({Entry("waits", 3, true)})));
    const BoosterEntryConfig& entry = *Boosters().GetBoosterConfig("waits");
    Service<ProgressLevelService>().DebugForceSetLevel(2);
    EXPECT_FALSE(Boosters().IsWaitingOnStartForAvailability(entry));
    EXPECT_FALSE(Boosters().IsBoosterAvailable(entry));
    Service<ProgressLevelService>().DebugForceSetLevel(3);
    EXPECT_TRUE(Boosters().IsWaitingOnStartForAvailability(entry));
    EXPECT_TRUE(Boosters().IsBoosterAvailable(entry));
    Boosters().SetLastSeenBoosterUnlockOnLevelNumber(3, "waits");
    EXPECT_FALSE(Boosters().IsWaitingOnStartForAvailability(entry));
}

} // namespace
} // namespace economy_test
