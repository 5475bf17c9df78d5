/*
 * Checks the gradient effect by the vertex colours of a real quad, by how often its mesh is
 * rebuilt, and by its helper functions alone. The colour tests change a property and read a corner
 * straight away, without running a frame, so they also show that a change reaches the mesh the
 * next time it is asked for. The tests of the helpers need no scene.
 */
#include "foundation/ui/effects/UIGradient.h"
#include "foundation/ui/effects/SetDirty.h"
#include "foundation/ui/effects/UIGradientUtils.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr pr::Color kRed{1, 0, 0, 1};
constexpr pr::Color kBlue{0, 0, 1, 1};

/// Mesh corners in the order the image builds them.
enum Corner { LowerLeft, UpperLeft, UpperRight, LowerRight };

class UIGradientTest : public pr::test::UIFixture {
protected:
    // The first colour belongs to gradient position 1 and the second to position 0.
    UIGradientTest() {
        gradient.SetColor1(kRed);
        gradient.SetColor2(kBlue);
    }
    pr::Color ColorAt(Corner corner) { return image.GetMesh().vertices.at(corner).color.ToColor(); }

    // The members are built in this order and each needs the one before it; the effect has to sit
    // on the same object as the image whose mesh it colours.
    pr::Canvas& canvas = MakeCanvas("canvas");
    pr::GameObject& object = MakeRect("quad", canvas.GetTransform(), {0, 0, 200, 100}).GetGameObject();
    pr::UIImage& image = object.AddComponent<pr::UIImage>();
    UIGradient& gradient = object.AddComponent<UIGradient>();
};

struct AngleCase {
    const char* name;
    float angle;
    pr::Color lowerLeft, upperLeft, upperRight, lowerRight;
};

// The position is t = 0.5 + direction.y * u + direction.x * v, with u and v running from -0.5 to
// 0.5 across and up the quad. At 90 degrees the direction is (0, 1), so t = 0.5 + u: the right
// corners get 1, red, and the left ones 0, blue.
const AngleCase kAngleCases[] = {
    {"zero_runs_bottom_to_top", 0, kBlue, kRed, kRed, kBlue},
    {"ninety_runs_left_to_right", 90, kBlue, kBlue, kRed, kRed},
    {"minus_ninety_runs_right_to_left", -90, kRed, kRed, kBlue, kBlue},
    {"one_eighty_runs_top_to_bottom", 180, kRed, kBlue, kBlue, kRed},
};

class UIGradientAngles : public UIGradientTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(UIGradientAngles, CornersTakeTheGradientEnds) {
    gradient.SetAngle(GetParam().angle);
    EXPECT_EQ(ColorAt(LowerLeft), GetParam().lowerLeft);
    EXPECT_EQ(ColorAt(UpperLeft), GetParam().upperLeft);
    EXPECT_EQ(ColorAt(UpperRight), GetParam().upperRight);
    EXPECT_EQ(ColorAt(LowerRight), GetParam().lowerRight);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIGradientAngles, ::testing::ValuesIn(kAngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIGradientTest, MultipliesTheGraphicsOwnColourAndLeavesItAloneWhenDisabled) {
    image.SetColor({0.5f, 1, 1, 1});
    // The upper-left corner is red in the gradient, and (1, 0, 0) times (0.5, 1, 1) is (0.5, 0,
    // 0). Vertex colours are stored in bytes, which cannot hold 0.5 exactly, hence the tolerance
    // of one step.
    EXPECT_NEAR(ColorAt(UpperLeft).r, 0.5f, 1.0f / 255);
    EXPECT_NEAR(ColorAt(UpperLeft).b, 0, 1.0f / 255);
    gradient.SetEnabled(false);
    EXPECT_EQ(image.GetMesh().vertices.at(UpperLeft).color, pr::Color32::From({0.5f, 1, 1, 1}))
        << "the mesh is rebuilt without it";
}

TEST_F(UIGradientTest, CorrectingForTheAspectRatioTurnsTheDirection) {
    // On a 200 x 100 quad at 45 degrees the lower-right corner sits halfway without the correction.
    gradient.SetColor1(pr::Color::White());
    gradient.SetColor2(pr::Color::Black());
    gradient.SetAngle(45);
    EXPECT_NEAR(ColorAt(LowerRight).r, 0.5f, 1.0f / 255);
    // The uncorrected direction is proportional to (1, 1). The sides of 200 and 100 turn it into
    // (1, 2), and dividing by the length, the root of 5, gives (0.447, 0.894).
    gradient.SetIgnoreRatio(false);
    // The corrected direction is (0.447, 0.894): t = 0.5 + 0.894 * 0.5 - 0.447 * 0.5.
    EXPECT_NEAR(ColorAt(LowerRight).r, 0.7236f, 1.0f / 255);
}

/// Counts how often the mesh of the graphic on its object is built.
class MeshBuildCounter : public pr::Component, public pr::IMeshModifier {
public:
    // Leaves the mesh as it is; being called at all is what counts as a build.
    void ModifyMesh(pr::UIMesh&, const pr::Rect&) override { ++builds; }
    int builds = 0;
};

TEST_F(UIGradientTest, SetDirtyRebuildsTheMeshEveryFrameWhereItWouldOtherwiseBeKept) {
    auto& counter = object.AddComponent<MeshBuildCounter>();
    RunFrames(5);
    EXPECT_EQ(counter.builds, 1) << "an unchanged graphic keeps its mesh";
    object.AddComponent<SetDirty>();
    RunFrames(5);
    // One build from before, plus one for each of the five frames.
    EXPECT_EQ(counter.builds, 6);
}

TEST(UIGradientUtils, TheMatrixSecondRowIsTheGradientPosition) {
    pr::Rect rect{-50, -20, 200, 100};
    for (float angle : {0.0f, 30.0f, 90.0f, -135.0f}) {
        pr::Vector2 direction = Utils::UIGradientUtils::RotationDirection(angle);
        auto matrix = Utils::UIGradientUtils::LocalPositionMatrix(rect, direction);
        for (pr::Vector2 point : {pr::Vector2{-50, -20}, pr::Vector2{150, 80}, pr::Vector2{0, 10}}) {
            // The expected position is worked out apart from the matrix, with u and v measured
            // from the centre of the rect. Point (0, 10) gives u = 50 / 200 - 0.5 = -0.25 and v =
            // 30 / 100 - 0.5 = -0.2, so at 0 degrees its position is 0.3.
            float u = (point.x - rect.x) / rect.width - 0.5f, v = (point.y - rect.y) / rect.height - 0.5f;
            EXPECT_NEAR((matrix * point).y, 0.5f + direction.y * u + direction.x * v, 1e-5f) << angle;
        }
    }
}

TEST(UIGradientUtils, InterpolationHelpers) {
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(Utils::UIGradientUtils::InverseLerp(3, 3, 10), 0);
    EXPECT_EQ(Utils::UIGradientUtils::InverseLerp(1e7f, 1e7f + 1, 1e7f), 0) << "about equal at this size";
    EXPECT_FLOAT_EQ(Utils::UIGradientUtils::InverseLerp(2, 6, 5), 0.75f);
    // (9 - 2) / 4 would be 1.75; the result is limited to 1.
    EXPECT_FLOAT_EQ(Utils::UIGradientUtils::InverseLerp(2, 6, 9), 1);

    // x mixes within the first pair of colours and within the second, and y runs from the first
    // mix to the second. Red is 0.5 in both mixes, so even y = 1.5 leaves it there.
    pr::Color mixed = Utils::UIGradientUtils::BilinearLerp(kRed, kBlue, pr::Color::Black(),
                                                           pr::Color::White(), {0.5f, 1.5f});
    EXPECT_FLOAT_EQ(mixed.r, 0.5f + (0.5f - 0.5f) * 1.5f);
    EXPECT_FLOAT_EQ(mixed.g, 0.75f) << "not clamped: 0 + (0.5 - 0) * 1.5";

    pr::UIVertex a, b, c;
    a.position = {0, 0, 0};
    b.position = {10, 20, 30};
    a.color = {0, 0, 0, 255};
    b.color = {255, 101, 3, 255};
    a.uv0 = {0, 0, 0, 7};
    b.uv0 = {1, 1, 1, 9};
    Utils::UIGradientUtils::Lerp(a, b, 0.5f, c);
    EXPECT_EQ(c.position, pr::Vector3(5, 10, 15));
    // The halves are 127.5, 50.5 and 1.5, so rounding up would give 128, 51 and 2.
    EXPECT_EQ(c.color, (pr::Color32{127, 50, 1, 255})) << "each channel cut to a whole byte";
    // Blending 7 and 9 would give 8; the fourth component is not carried over.
    EXPECT_EQ(c.uv0.w, 0);
    EXPECT_EQ(c.tangent.w, 0);
}

} // namespace
