/*
 * Feeds successive draw lists to one CanvasPicturePlan and compares its decisions for the last
 * frame with a short text. A run of commands is drawn when it is new or changed, recorded as a
 * picture once it repeats, and reused after that. The plan judges a frame by what it kept from
 * earlier ones, so the same plan object has to see a case's frames in order.
 */
#include "platform/ui/CanvasPicturePlan.h"

#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pr {
namespace {

/// Frames of three images side by side, each frame giving each image a shade: the same shade
/// draws the same.
struct PlanCase {
    const char* name;
    // An inner list needs three shades, because the test indexes it by image number.
    std::vector<std::vector<int>> frames;
    /// The last frame's runs: "D" drawn, "R" recorded, "U" reused, with their commands.
    std::string lastPlan;
    /// Pictures the last frame dropped, by the first command of their run.
    std::vector<int> dropped;
};

class CanvasPicturePlanDecisions : public test::UIFixture, public ::testing::WithParamInterface<PlanCase> {
protected:
    std::string Describe(const std::vector<CanvasPicturePlan::Run>& runs) const {
        std::string text;
        for (const CanvasPicturePlan::Run& run : runs) {
            const char* action = run.action == CanvasPicturePlan::Action::Draw     ? "D"
                                 : run.action == CanvasPicturePlan::Action::Record ? "R"
                                                                                   : "U";
            // The end is exclusive: "R0-1" covers command 0 alone, and "D0-3" covers commands 0 to
            // 2.
            text += (text.empty() ? "" : " ") + std::string(action) + std::to_string(run.first) + "-" +
                    std::to_string(run.last);
        }
        return text;
    }
};

TEST_P(CanvasPicturePlanDecisions, PicturesFollowTheRunsThatDrawTheSame) {
    Canvas& canvas = MakeCanvas("canvas");
    std::vector<UIImage*> images;
    for (int i = 0; i < 3; ++i) {
        // The images are 40 wide at x = 10, 60 and 110, so they don't overlap.
        GameObject& rect = UIBuilder::CreateRect("image" + std::to_string(i), canvas.GetTransform(), {0, 0},
                                                 {0, 0}, {0, 0}, {10.0f + 50 * i, 10}, {40, 40});
        images.push_back(&UIBuilder::AddImage(rect, Color::White()));
    }
    CanvasPicturePlan plan(0);
    std::string lastPlan;
    std::vector<int> dropped;
    for (const std::vector<int>& frame : GetParam().frames) {
        // A shade becomes a red byte in steps of 20, so equal shades give equal colours. Shade 12
        // (240) is the highest that fits in a byte.
        for (size_t i = 0; i < images.size(); ++i)
            images[i]->SetColor(Color::FromBytes(static_cast<uint8_t>(frame[i] * 20), 0, 0));
        const UIDrawList& list = Interface().BuildDrawList();
        ASSERT_EQ(list.Commands().size(), 3u);
        // Emptied for each frame, so what is left after the loop comes from the last one.
        dropped.clear();
        lastPlan = Describe(plan.Plan(list, 0, 3, dropped));
    }
    EXPECT_EQ(lastPlan, GetParam().lastPlan);
    EXPECT_EQ(dropped, GetParam().dropped);
}

// When the middle image changes after a reuse, the picture of 0-3 is dropped under its first
// command, 0; the unchanged neighbours are recorded as separate runs. In the last case images 0
// and 2 had pictures of their own. Once the middle one repeats too, the run spans 0-3, so both
// small pictures, 0 and 2, go and one is recorded for the whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasPicturePlanDecisions,
    ::testing::Values(PlanCase{"FirstFrameDrawsAll", {{1, 1, 1}}, "D0-3", {}},
                      PlanCase{"SecondSameFrameRecords", {{1, 1, 1}, {1, 1, 1}}, "R0-3", {}},
                      PlanCase{"ThirdSameFrameReuses", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, "U0-3", {}},
                      PlanCase{"AChangeDropsThePictureAndSplitsTheRuns",
                               {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 2, 1}},
                               "R0-1 D1-2 R2-3",
                               {0}},
                      PlanCase{"ACommandChangingEveryFrameLeavesTheOthersPictured",
                               {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}},
                               "U0-1 D1-2 U2-3",
                               {}},
                      PlanCase{"ARunGrowingPastItsPictureIsRecordedWhole",
                               {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
                               "R0-3",
                               {0, 2}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
