/*
 * Follows a booster through the overlays by message. A use request opens the matching overlay, the
 * start of the activation or a cancel closes it, and the end of the activation is answered with a
 * response. The message tests need no level, while the hole test opens a real one to compare the
 * overlay with the camera's view of the board.
 */
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/GameBooster.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace hud_tests {
namespace {

using Strings = std::vector<std::string>;

/// A booster that only carries its id, as the level's activation messages hand it over.
class FakeBooster final : public GameBooster {
public:
    explicit FakeBooster(std::string id) { SetID(std::move(id)); }
    void Dispose() override {}
};

class BoosterOverlays : public HudFixture {
protected:
    void Request(const std::string& id) { MessageExt::DispatchMessage(MessageUseBoosterRequest{{}, id}); }
};

// One row of the overlay table: requestedId is the spelling sent in the request, id the spelling
// expected in the outgoing activation and used for the cancel.
struct OverlayCase {
    const char* requestedId;
    const char* id;
    const char* overlay;
    /// Empty when the booster starts with the overlay.
    const char* button;
};

TEST_F(BoosterOverlays, EachBoosterOpensItsOverlayAndStartsOnceAsItsOverlaySays) {
    ShowScreen(BareContext());
    // The mixed spellings show that a request is matched without regard to case: "Cut_Rope" opens
    // CutRopeOverlay and goes out as "Activate:cut_rope".
    const OverlayCase cases[] = {
        {"Cut_Rope", "cut_rope", "CutRopeOverlay", ""},
        {"shuffle", "shuffle", "ShuffleOverlay", "ShuffleOverlay/ActivateButton"},
        {"FREEZE_TIME", "freeze_time", "FreezeOverlay", "FreezeOverlay/Fade/ActivateButton"},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The log also records cancels, so the previous row's "Canceled:" line has to be dropped
        // before this row's exact comparison.
        messages.Take();
        Request(c.requestedId);
        EXPECT_TRUE(IsShown(c.overlay));
        const std::string activate = std::string("Activate:") + c.id;
        // Tests the first character, which is the terminator in an empty string.
        if (*c.button == 0) {
            EXPECT_EQ(messages.Take(), (Strings{"Shown", activate, "Pause:false"}));
        } else {
            EXPECT_EQ(messages.Take(), (Strings{"Shown", "Pause:false"})) << "waits for its button";
            TapOn(c.button);
            EXPECT_EQ(messages.Take(), Strings{activate});
            TapOn(c.button);
            EXPECT_TRUE(messages.Take().empty()) << "the button activates once";
        }
        MessageExt::DispatchMessage(MessageBoosterUIActivationCanceled{{}, c.id});
        EXPECT_FALSE(IsShown(c.overlay)) << "a withdrawn booster closes its overlay";
    }
}

TEST_F(BoosterOverlays, ActivationClosesTheOverlayAndItsEndAnswersTheUseWithTheBoostersId) {
    ShowScreen(BareContext());
    for (const char* id : {"cut_rope", "shuffle"}) {
        SCOPED_TRACE(id);
        // The id is wrapped in a string so that the comparison is by content and not by pointer.
        const std::string overlay = std::string(id) == "shuffle" ? "ShuffleOverlay" : "CutRopeOverlay";
        Request(id);
        // Drops the opening messages, which leaves the response alone for the check at the end of
        // the loop.
        messages.Take();
        // "Shuffle" differs from the requested "shuffle" on purpose: the response has to carry the
        // booster's own id, "Response:Shuffle:used". The messages hold a raw pointer, so this
        // shared pointer keeps the booster alive through both.
        auto booster = std::make_shared<FakeBooster>(std::string(id) == "shuffle" ? "Shuffle" : id);
        MessageExt::DispatchMessage(MessageLevelBoosterActivationStarted{{}, booster.get()});
        EXPECT_FALSE(IsShown(overlay));
        MessageExt::DispatchMessage(MessageLevelBoosterActivationComplete{{}, booster.get()});
        EXPECT_EQ(messages.Take(), Strings{"Response:" + booster->ID() + ":used"});
    }
}

TEST_F(BoosterOverlays, OtherIdsOpenNothingAndHidingTheScreenClosesEveryOverlay) {
    ShowScreen(BareContext());
    messages.Take();
    Request("magnet");
    EXPECT_EQ(messages.Take(), Strings{"Pause:false"}) << "only the tutorial's answer to any use request";
    for (const char* overlay : {"CutRopeOverlay", "ShuffleOverlay", "FreezeOverlay"})
        EXPECT_FALSE(IsShown(overlay)) << overlay;
    // The request would match in any case, but the cancel does not: "Shuffle" is not "shuffle", so
    // the overlay stays open until the screen is hidden.
    Request("shuffle");
    MessageExt::DispatchMessage(MessageBoosterUIActivationCanceled{{}, "Shuffle"});
    EXPECT_TRUE(Find("ShuffleOverlay").ActiveSelf()) << "a cancel compares the id as it came";
    HideScreen();
    EXPECT_FALSE(Find("ShuffleOverlay").ActiveSelf());
}

TEST_F(BoosterOverlays, GridHoleCoversTheBoardAsTheLevelCameraShowsIt) {
    UIContextLevel context = OpenLevel("level_001.json");
    ShowScreen(context);
    Request("cut_rope");
    RunFrames(1);
    pr::CameraComponent& camera = *context.LevelCamera->CameraObject();
    // The minimum and maximum corners of the board's bounds project to the lower-left and
    // upper-right corners of the hole, within one pixel.
    const pr::Vector3 low = camera.WorldToScreenPoint(context.LevelGridBounds.Min());
    const pr::Vector3 high = camera.WorldToScreenPoint(context.LevelGridBounds.Max());
    const pr::Rect hole = RectAt("CutRopeOverlay/Hole").WorldRect();
    EXPECT_NEAR(hole.x, low.x, 1);
    EXPECT_NEAR(hole.y, low.y, 1);
    EXPECT_NEAR(hole.x + hole.width, high.x, 1);
    EXPECT_NEAR(hole.y + hole.height, high.y, 1);
    EXPECT_GT(hole.width, 100) << "the board is seen";
    EXPECT_EQ(ui->Raycast(hole.Center()), nullptr) << "a tap in the hole reaches the board";
    // Ten pixels left of the hole a dimming panel must take the tap, so the opening ends at the
    // board's edge.
    pr::GameObject* outside = ui->Raycast({hole.x - 10, hole.Center().y});
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->Name(), "DimLeft");
}

} // namespace
} // namespace hud_tests
