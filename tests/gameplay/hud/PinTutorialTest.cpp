/*
 * Runs the pin tutorial on a real tutorial level: an outline and a finger show the next move,
 * first at the pin and, once it is lifted, at the slot. The first test drives the hints through
 * the field's events. The other two take a finger's clock into their own hands and compare its
 * pose with worked values. Positions are compared in canvas units, so world points go through the
 * level camera first.
 */
#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/hud/tutorial/TutorialOutline.h"
#include "gameplay/hud/tutorial/UITutorialFinger.h"
#include "gameplay/hud/tutorial/UITutorialSlotFinger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/gameplay/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace hud_tests {
namespace {

class PinTutorial : public HudFixture {
protected:
    void SetUp() override {
        context = OpenLevel("level_001.json");
        // Stops the setup if the level has no tutorial field, since everything below uses the
        // pointer.
        ASSERT_TRUE(context.TutorialGameFieldManager);
        field = context.TutorialGameFieldManager.Get();
    }
    TutorialOutline& OutlineOf(pr::Component& owner) const {
        return *owner.GetGameObject().GetComponentInChildren<TutorialOutline>(true);
    }
    bool PinOutlined() const { return OutlineOf(*field->TutorialPin()).IsActive(); }
    bool SlotOutlined() const { return OutlineOf(*field->TutorialSlot()).IsActive(); }
    /// Where the level camera shows a world point on the reference canvas.
    pr::Vector2 OnCanvas(pr::Vector3 world) const {
        const pr::Vector3 screen = context.LevelCamera->CameraObject()->WorldToScreenPoint(world);
        // The camera answers in pixels while anchored positions are in canvas units. With a scale
        // factor of 0.5, for example, pixel 270 lies at 540 units.
        return pr::Vector2{screen.x, screen.y} / parts.canvas->ScaleFactor();
    }
    // Comparing this with OnCanvas holds only if the finger is anchored at the canvas's lower-left
    // corner, where screen coordinates start.
    pr::Vector2 FingerAt() const { return RectAt("PinTutorial/Finger").AnchoredPosition(); }
    static void ExpectNear(pr::Vector2 a, pr::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }

    UIContextLevel context;
    TutorialGameFieldManager* field = nullptr;
};

TEST_F(PinTutorial, OutlineAndFingerFollowTheOnePinThroughLiftFreeRopePassAndTheLastRope) {
    EXPECT_FALSE(PinOutlined()) << "the outlines stay off until the tutorial shows";
    ShowScreen(context);
    EXPECT_TRUE(IsShown("PinTutorial/Finger"));
    EXPECT_FALSE(IsShown("PinTutorial/SlotFinger"));
    EXPECT_TRUE(PinOutlined());
    EXPECT_FALSE(SlotOutlined());
    EXPECT_EQ(level.Root->GetComponentsInChildren<TutorialOutline>(true).size(), 2u)
        << "only its pin and slot";
    ExpectNear(FingerAt(), OnCanvas(field->TutorialPin()->GetTransform().Position()));

    // Lifts the pin; outline and finger must both change over at once, as no frame is run before
    // the checks.
    Press(0, 1);
    EXPECT_FALSE(PinOutlined());
    EXPECT_TRUE(SlotOutlined()) << "lifting the pin moves the outline to the slot";
    EXPECT_FALSE(IsShown("PinTutorial/Finger"));
    EXPECT_TRUE(IsShown("PinTutorial/SlotFinger"));

    Release();
    Settle();

    // A drop that frees no rope: the pass brings the hint back to wherever the pin now stands.
    pr::Transform& pin = field->TutorialPin()->GetTransform();
    const pr::Vector3 home = pin.Position();
    // Moves the pin a little from its hole, so the finger check below fails if the hint returns to
    // a remembered place instead of the pin's present one.
    pin.SetPosition(home + pr::Vector3{0.3f, 0, 0.2f});
    field->OnFreeRopesCheckComplete.Invoke();
    EXPECT_TRUE(PinOutlined());
    EXPECT_FALSE(SlotOutlined());
    EXPECT_TRUE(IsShown("PinTutorial/Finger"));
    EXPECT_FALSE(IsShown("PinTutorial/SlotFinger"));
    ExpectNear(FingerAt(), OnCanvas(pin.Position()));
    // Puts the pin back, so the ending is tested with the board as it was.
    pin.SetPosition(home);

    // The pass that takes the last rope: the field reports the empty board, then the pass's end.
    field->OnAllRopesRemoved.Invoke();
    EXPECT_FALSE(PinOutlined());
    EXPECT_FALSE(SlotOutlined());
    EXPECT_FALSE(IsShown("PinTutorial/Finger"));
    EXPECT_FALSE(IsShown("PinTutorial/SlotFinger"));
    // The same event brought the hint back above; after the last rope it must do nothing.
    field->OnFreeRopesCheckComplete.Invoke();
    EXPECT_FALSE(PinOutlined()) << "the finished tutorial no longer listens";
    EXPECT_FALSE(IsShown("PinTutorial/Finger"));
}

TEST_F(PinTutorial, FingerRunsItsPhasesInATenSecondCycle) {
    ShowScreen(context);
    auto& finger = *Find("PinTutorial/Finger").GetComponent<UITutorialFinger>();
    auto& image = *Find("PinTutorial/Finger").GetComponent<pr::UIImage>();
    pr::RectTransform& rect = RectAt("PinTutorial/Finger");
    // Switches off the component's own update, so that only the Advance calls below move its time.
    finger.SetEnabled(false);
    finger.GetGameObject().SetActive(true);
    const pr::Vector2 pinPoint = OnCanvas(field->TutorialPin()->GetTransform().Position());
    const pr::Vector2 slotPoint = OnCanvas(field->TutorialSlot()->GetTransform().Position());
    // Starts the cycle again from zero, whatever the frames in ShowScreen had already played.
    finger.Initialize(*field->TutorialPin(), field->TutorialSlot()->GetTransform(),
                      context.LevelCamera->CameraObject(), parts.canvas->ScaleFactor());
    struct Phase {
        float at;
        float alpha;
        float scale;
        /// 0 at the pin, 1 at the slot; negative: not checked.
        float along;
    };
    // Steps of 1/8 s. The flight takes its place before it counts down, so its last place is one
    // step short of the slot (1 - 0.125 / 5 of the way).
    const Phase phases[] = {
        {0, 0, 1.2f, 0},      {0.5f, 0.5f, 1.1f, 0}, {1, 1, 1, 0},          {2, 1, 1, 0},
        {4.625f, 1, 1, 0.5f}, {7, 1, 1, 0.975f},     {8, 1, 1, 0.975f},     {8.5f, 0.5f, 1.1f, 0.975f},
        {9, 0, 1.2f, 0.975f}, {10, 0, 1.2f, 0.975f}, {10.125f, 0, 1.2f, 0},
    };
    float time = 0;
    for (const Phase& phase : phases) {
        // 0.125 is exact in binary, so the sum meets each listed time without drift and no extra
        // step slips in.
        while (time < phase.at) {
            finger.Advance(0.125f);
            time += 0.125f;
        }
        SCOPED_TRACE(phase.at);
        EXPECT_NEAR(image.GetColor().a, phase.alpha, 0.02f);
        EXPECT_NEAR(rect.LocalScale().x, phase.scale, 0.01f);
        if (phase.along < 0) continue;
        const pr::Vector2 straight = pinPoint + (slotPoint - pinPoint) * phase.along;
        EXPECT_NEAR(rect.AnchoredPosition().x, straight.x, 1);
        // The path is straight in x but arched in y, so y is compared only at the middle, 200
        // units above the straight line.
        if (phase.along == 0.5f) {
            EXPECT_NEAR(rect.AnchoredPosition().y, straight.y + 200, 1) << "the hump";
        }
    }
}

TEST_F(PinTutorial, SlotFingerSitsAboveTheSlotAtItsLargestWhenTheCosineIsOne) {
    ShowScreen(context);
    auto& slotFinger = *Find("PinTutorial/SlotFinger").GetComponent<UITutorialSlotFinger>();
    pr::RectTransform& rect = RectAt("PinTutorial/SlotFinger");
    constexpr float kMaxScale = 1.5f, kSpeed = 2;
    // A second component with known speed and scale drives the same rectangle, so the screen's own
    // one is disabled below to keep it from moving it too.
    auto& tested =
        Find("PinTutorial")
            .AddComponent<UITutorialSlotFinger>(pr::Ref<pr::RectTransform>(rect), kSpeed, kMaxScale);
    slotFinger.SetEnabled(false);
    TutorialOutline& outline = OutlineOf(*field->TutorialSlot());
    tested.Initialize(*field->TutorialSlot(), &outline, context.LevelCamera->CameraObject(),
                      parts.canvas->ScaleFactor());
    const pr::Vector2 slot = OnCanvas(field->TutorialSlot()->GetTransform().Position());
    // The outline gets the finger's speed here and its time in Evaluate, which keeps the two in
    // the same beat.
    EXPECT_FLOAT_EQ(outline.Material()->GetFloat(TutorialOutline::BounceSpeedProperty), kSpeed);
    // With speed 2 the times are 0, pi/4 and pi/2, where cos(2t) is 1, 0 and -1. The last row
    // still expects 1, so the sign is dropped and the finger peaks twice per turn of the cosine.
    const std::pair<float, float> poses[] = {
        {0, 1}, {std::numbers::pi_v<float> / 2 / kSpeed, 0}, {std::numbers::pi_v<float> / kSpeed, 1}};
    for (const auto& [time, v] : poses) {
        tested.Evaluate(time);
        // At v = 1 the finger stands 50 units above the slot at scale 1 + 0.5 = 1.5; at v = 0 it
        // is on the slot at scale 1. The x position does not move.
        EXPECT_NEAR(rect.AnchoredPosition().x, slot.x, 0.5f);
        EXPECT_NEAR(rect.AnchoredPosition().y, slot.y + 50 * v, 0.5f) << time;
        EXPECT_NEAR(rect.LocalScale().x, 1 + v * (kMaxScale - 1), 1e-4) << time;
        EXPECT_FLOAT_EQ(outline.Material()->GetFloat(TutorialOutline::TimerProperty), time);
    }
}

} // namespace
} // namespace hud_tests
