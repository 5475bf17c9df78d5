/*
 * Drives the booster bar through taps and messages and checks its entries, badges, locks and
 * highlights. Stock and level are set on economy before ShowScreen, because the entries are made
 * when the screen is shown. Taps come out as requests such as use:cut_rope in economy.requests,
 * while answers, new counts and locks come in through DispatchMessage.
 */
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace hud_tests {
namespace {

using Strings = std::vector<std::string>;

class BoosterBar : public HudFixture {
protected:
    // A missing part counts as off.
    bool IsOn(const pr::Ref<pr::GameObject>& part) const { return part && part->ActiveInHierarchy(); }
    // Both signs are needed: the glow is on and the entry's canvas has the highlighted sorting
    // order.
    bool IsHighlighted(const std::string& id) const {
        const auto& entry = EntryOf(id);
        return IsOn(entry.GetParts().glow) && entry.GetParts().canvas->SortingOrder() ==
                                                  UIWidgetGameBoosterEntryCustom::HighlightedSortingOrder;
    }
    bool IsInteractable(const std::string& id) const {
        return EntryOf(id).GetParts().buttonBooster->interactable();
    }
    void TapEntry(const std::string& id) { TapOn(*EntryOf(id).Rect()); }
};

// At level 5 freeze_time, which opens at level 6, is locked, and shuffle with a stock of 0 shows
// its buy state. The update message carries 3 while economy still holds 0, so the badge has to
// take its count from the message.
TEST_F(BoosterBar, EntriesFollowTheBoosterListTheLevelAndTheStock) {
    economy.levelNumber = 5;
    economy.counts["shuffle"] = 0;
    ShowScreen(BareContext());
    ASSERT_EQ(Bar().Entries().size(), 3u);
    EXPECT_EQ(Bar().Entries()[0]->BoosterId(), "cut_rope");
    EXPECT_EQ(Bar().Entries()[2]->BoosterId(), "freeze_time");

    const auto& cut = EntryOf("cut_rope").GetParts();
    EXPECT_TRUE(IsOn(cut.contentHasCount));
    EXPECT_EQ(cut.textCount->GetText(), "2");
    const auto& shuffle = EntryOf("shuffle").GetParts();
    EXPECT_FALSE(IsOn(shuffle.contentHasCount));
    EXPECT_TRUE(IsOn(shuffle.contentNoCount)) << "no stock shows the buy state";
    const auto& freeze = EntryOf("freeze_time").GetParts();
    EXPECT_TRUE(IsOn(freeze.contentLocked));
    EXPECT_FALSE(IsOn(freeze.contentAvailable));
    EXPECT_EQ(freeze.textAvailableFromLevelNumber->GetText(), "6");
    EXPECT_FALSE(IsInteractable("freeze_time"));

    MessageExt::DispatchMessage(MessageBoosterCountUpdated{{}, "shuffle", 3});
    EXPECT_TRUE(IsOn(shuffle.contentHasCount)) << "a purchase turns the badge on";
    EXPECT_EQ(shuffle.textCount->GetText(), "3");
    EXPECT_EQ(EntryOf("shuffle").Count(), 3);

    HideScreen();
    EXPECT_TRUE(Bar().Entries().empty());
    // The list empties at once, but the child objects are given a frame to go before they are
    // counted.
    RunFrames(1);
    EXPECT_EQ(Find("BoosterBar/Entries").ChildCount(), 0u) << "the entries go with the screen";
    ShowScreen(BareContext());
    EXPECT_EQ(Find("BoosterBar/Entries").ChildCount(), 3u) << "and are made again, not doubled";
}

// One entry at a time can be requested. Tapping it again withdraws the request, and a response
// message ends it; until then taps on other entries do nothing. An entry without stock asks to
// acquire and does not become the active one.
TEST_F(BoosterBar, TapsAskToBuyUseOrWithdrawAndIgnoreOtherEntriesUntilTheAnswer) {
    economy.counts["shuffle"] = 0;
    ShowScreen(BareContext());
    // Take hands over the messages and empties the log, so what the opening screen sent does not
    // mix with the taps.
    messages.Take();

    TapEntry("shuffle");
    EXPECT_EQ(economy.requests, Strings{"acquire:shuffle"});
    EXPECT_FALSE(IsHighlighted("shuffle"));
    EXPECT_EQ(Bar().ActiveEntry(), nullptr);

    economy.requests.clear();
    TapEntry("freeze_time");
    EXPECT_EQ(economy.requests, Strings{"use:freeze_time"});
    EXPECT_TRUE(IsHighlighted("freeze_time"));
    EXPECT_EQ(messages.Take(), (Strings{"Shown", "Pause:false"}));

    economy.requests.clear();
    TapEntry("cut_rope");
    EXPECT_TRUE(economy.requests.empty()) << "another entry does nothing while one is requested";
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_FALSE(IsHighlighted("cut_rope"));

    TapEntry("freeze_time");
    EXPECT_EQ(messages.Take(), Strings{"Canceled:freeze_time"});
    EXPECT_FALSE(IsHighlighted("freeze_time"));
    EXPECT_FALSE(IsShown("FreezeOverlay")) << "the withdrawn booster's overlay closes";
    EXPECT_TRUE(economy.requests.empty());

    TapEntry("cut_rope");
    EXPECT_EQ(economy.requests, Strings{"use:cut_rope"});
    // Without this answer cut_rope would stay requested and the tap on freeze_time below would be
    // ignored.
    MessageExt::DispatchMessage(MessageUseBoosterResponse{{}, "cut_rope", true});
    EXPECT_EQ(Bar().ActiveEntry(), nullptr) << "the answer clears the requested entry";
    EXPECT_FALSE(IsHighlighted("cut_rope"));
    economy.requests.clear();
    TapEntry("freeze_time");
    EXPECT_EQ(economy.requests, Strings{"use:freeze_time"});
}

// The lock message swaps icon for iconInGameLock and blocks taps on the named entry; the unlock
// swaps them back.
TEST_F(BoosterBar, BoosterActingLocksOnlyItsOwnAvailableEntry) {
    economy.levelNumber = 5;
    ShowScreen(BareContext());
    MessageExt::DispatchMessage(MessageGameLockBooster{{}, "cut_rope", true});
    const auto& cut = EntryOf("cut_rope").GetParts();
    EXPECT_FALSE(IsInteractable("cut_rope"));
    EXPECT_TRUE(IsOn(cut.goUnderlayInGameLock));
    EXPECT_TRUE(cut.iconInGameLock->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(cut.icon->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(IsInteractable("shuffle")) << "the other boosters stay usable";

    MessageExt::DispatchMessage(MessageGameLockBooster{{}, "cut_rope", false});
    EXPECT_TRUE(IsInteractable("cut_rope"));
    EXPECT_FALSE(IsOn(cut.goUnderlayInGameLock));
    EXPECT_TRUE(cut.icon->GetGameObject().ActiveInHierarchy());

    // freeze_time opens at level 6 and the level is 5, so an unlock message must not make it
    // usable.
    MessageExt::DispatchMessage(MessageGameLockBooster{{}, "freeze_time", false});
    EXPECT_FALSE(IsInteractable("freeze_time")) << "a booster before its level stays locked";
}

} // namespace
} // namespace hud_tests
