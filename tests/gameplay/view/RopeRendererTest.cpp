/*
 * Renders ropes into a test scene and judges the renderer by the colours of single pixels in the
 * captured picture. The fixture lays a rope along x and puts the renderer on it. Frame() then
 * refreshes `shot`, and the probes read their colours from that picture, so after a change a new
 * frame is needed before probing again. The tests keep the pointer to each rope's material and use
 * it to switch the tint and outline that the renderer has to pick up.
 */
#include "gameplay/view/RopeRenderer.h"
#include "platform/loop/Time.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace view_tests {
namespace {

using pr::Color;
using pr::test::ColorNear;

const Color kBlue = Color::FromBytes(30, 136, 229);
constexpr float kRopeHeight = 0.05f;
constexpr float kRopeRadius = 0.05f;

class RopeRendererTest : public BoardViewTest {
protected:
    RopeRendererTest() : material(std::make_shared<pr::Material>("rope_blue", kBlue)) {}

    // Lays a rope 1.2 units long, centred on x = 0, at the given z. The material is passed in so
    // that several ropes can share one object or use different ones.
    RopeRenderer& Rope(float z, std::shared_ptr<pr::Material> ropeMaterial) {
        pr::GameObject& object = RopeAlong({{-0.6f, kRopeHeight, z}, {0.6f, kRopeHeight, z}}, kRopeRadius);
        return object.AddComponent<RopeRenderer>(std::move(ropeMaterial));
    }
    /// The rope's middle, and a point `pixels` above its centre line on the screen.
    Color Centre(float z = 0) { return AtWorld({0, kRopeHeight, z}); }
    // The offset is added after projection, so it counts in screen pixels whatever the camera's
    // scale.
    Color AboveCentre(float pixels, float z = 0) {
        pr::Vector3 s = camera->WorldToScreenPoint({0, kRopeHeight, z});
        return AtScreen({s.x, s.y + pixels});
    }
    /// A point just inside the upper edge, on the side away from the shadow.
    Color NearEdge() { return AboveCentre(kRopeRadius * PixelsPerUnit(kRopeHeight) - 1.2f); }

    std::shared_ptr<pr::Material> material;
};

TEST_F(RopeRendererTest, ARopeSettlingByLessThanATenthOfAPixelDrawsItsLastCurveAndCatchesUpBeyond) {
    Rope(0, material);
    Frame();
    // A copy, because later frames replace the picture behind `shot`.
    const pr::Image still = *shot;
    const Color middle = Centre();
    pr::IRopeSolver& solver = ropeSolver->Solver();
    // World length of one pixel at the rope's height, so the moves below can be given in pixels.
    const float pixel = 1 / PixelsPerUnit(kRopeHeight);
    auto moveEveryParticle = [&](float pixels) {
        for (int i = 0; i < solver.ParticleCount(); ++i) {
            pr::Vector4 p = solver.Position(i);
            p.z += pixels * pixel;
            solver.SetPosition(i, p);
        }
    };
    // Steps that stay within the bound of where the curve was made, together too.
    for (int step = 0; step < 3; ++step) {
        // Three steps of 0.03 add up to 0.09 pixel, still under a tenth; the fourth makes 0.12 and
        // must redraw. A renderer comparing each step only with the one before would see 0.03
        // every time and drift away from its rope.
        moveEveryParticle(0.03f);
        Frame();
        EXPECT_TRUE(shot->Bytes() == still.Bytes()) << "step " << step;
    }
    // The next one takes it past: the curve follows, and not by the last step alone.
    moveEveryParticle(0.03f);
    Frame();
    EXPECT_FALSE(shot->Bytes() == still.Bytes());
    // Together with the 0.12 already moved this makes 4.12 pixels, the offset probed below.
    moveEveryParticle(4);
    Frame();
    // (The middle's highlight falls off steeply, so a part of a pixel shows.)
    EXPECT_TRUE(ColorNear(AboveCentre(4.12f), middle, 12)) << "the rope is drawn where it lies now";
}

struct LookCase {
    const char* name;
    std::function<void(pr::Material&)> setUp;
    /// Which channel dominates the rope's middle.
    int dominant;
};

class RopeLook : public RopeRendererTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RopeLook, MiddleTakesTheColourTheMaterialAsksFor) {
    GetParam().setUp(*material);
    Rope(0, material);
    Frame();
    SaveArtifact(std::string("rope-look-") + GetParam().name);
    Color c = Centre();
    // Same order as `dominant`: 0 is red, 1 green, 2 blue.
    float channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        if (i == GetParam().dominant) continue;
        EXPECT_GT(channels[GetParam().dominant], channels[i] + 0.1f) << c;
    }
    // Shaded across: the outline just inside the edge is much darker than the middle.
    EXPECT_LT(Brightness(NearEdge()), 0.6f * Brightness(c));
    // Four pixels beyond the radius only background may show, so the rope is drawn no wider than
    // it is.
    EXPECT_TRUE(ColorNear(AboveCentre(kRopeRadius * PixelsPerUnit() + 4), kBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Materials, RopeLook,
    ::testing::Values(LookCase{"Plain", [](pr::Material&) {}, 2},
                      LookCase{"AtTheLimit",
                               [](pr::Material& m) { m.SetFloat(RopeRenderer::LimitFactorProperty, 1); }, 0},
                      LookCase{"AtTheLimitInItsOwnColour",
                               [](pr::Material& m) {
                                   m.SetFloat(RopeRenderer::LimitFactorProperty, 1);
                                   // The case before reaches the limit with no colour set and
                                   // comes out red. Here green at 0.9 must win, which shows that
                                   // the tint is read from this property.
                                   m.SetColor(RopeRenderer::LimitColorProperty, Color(0.1f, 0.9f, 0.2f));
                               },
                               1},
                      LookCase{"BelowTheLimit",
                               [](pr::Material& m) { m.SetFloat(RopeRenderer::LimitFactorProperty, 0); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeRendererTest, LimitFactorOnTheSharedMaterialTintsEveryRopeOfThatColour) {
    // Equal in colour but a separate object. It must stay blue, since the tint goes with the
    // material object and not with its colour.
    auto other = std::make_shared<pr::Material>("rope_blue_too", kBlue);
    Rope(0.25f, material);
    Rope(-0.25f, material);
    Rope(0, other);
    material->SetFloat(RopeRenderer::LimitFactorProperty, 1);
    Frame();
    EXPECT_GT(Centre(0.25f).r, Centre(0.25f).b);
    EXPECT_GT(Centre(-0.25f).r, Centre(-0.25f).b);
    EXPECT_GT(Centre(0).b, Centre(0).r);
}

TEST_F(RopeRendererTest, BounceOutlinePulsesBrightAndBackWhileItsKeywordIsOn) {
    Rope(0, material);
    // Runs the game clock up to an absolute time, then captures and probes. The clock is never
    // turned back, so calls must come in rising order of time; the 1e-9 keeps rounding in the
    // clock from adding a frame.
    auto outlineAt = [this](double seconds) {
        while (pr::Time::UnscaledGameTime() + 1e-9 < seconds)
            RunFrames(1);
        shot = renderer->Capture();
        return Brightness(NearEdge());
    };
    // The pulse peaks at half periods, so the plain rope is measured at one to show that nothing
    // lights up without the keyword. With it on, periods 1 and 2 are dark and 1.5 is bright.
    float plainTop = outlineAt(RopeRenderer::OutlinePulsePeriod / 2);
    material->EnableKeyword(RopeRenderer::BounceOutlineKeyword);
    float start = outlineAt(RopeRenderer::OutlinePulsePeriod);
    float top = outlineAt(RopeRenderer::OutlinePulsePeriod * 1.5);
    SaveArtifact("rope-bounce-outline-top");
    float end = outlineAt(RopeRenderer::OutlinePulsePeriod * 2);
    EXPECT_GT(top, 2.0f);
    EXPECT_LT(start, 1.0f);
    EXPECT_LT(end, 1.0f);
    EXPECT_LT(plainTop, 1.0f);
    material->DisableKeyword(RopeRenderer::BounceOutlineKeyword);
    EXPECT_LT(outlineAt(RopeRenderer::OutlinePulsePeriod * 2.5), 1.0f);
}

TEST_F(RopeRendererTest, TornRopeShowsItsCut) {
    RopeRenderer& rope = Rope(0, material);
    auto& actor = *rope.GetGameObject().GetComponent<pr::RopeActorComponent>();
    Frame();
    // Without rope here before the tear, finding background afterwards would prove nothing.
    ASSERT_FALSE(ColorNear(Centre(), kBackground));
    size_t elements = actor.Elements().size();
    ASSERT_GT(elements, 4u);
    // The middle element: its particles lie either side of the rope's middle.
    ASSERT_TRUE(actor.TearElement(static_cast<int>(elements / 2)));
    Frame();
    SaveArtifact("rope-torn");
    EXPECT_TRUE(ColorNear(Centre(), kBackground, 30)) << Centre();
    // One point in each half: the tear may open a gap but must not hide the rest of the rope.
    for (float x : {-0.35f, 0.35f})
        EXPECT_FALSE(ColorNear(AtWorld({x, kRopeHeight, 0}), kBackground)) << x;
}

TEST_F(RopeRendererTest, RendererWithoutARopeInASolverShowsNothing) {
    pr::GameObject::Create("No rope").AddComponent<RopeRenderer>(material);
    RopeRenderer& torn = Rope(0.3f, material);
    Frame();
    EXPECT_TRUE(ColorNear(Centre(), kBackground));
    EXPECT_FALSE(ColorNear(Centre(0.3f), kBackground));
    // Only the rope component goes; the renderer stays on its object and has to draw nothing from
    // the next frame on.
    pr::DestroyImmediate(*torn.GetGameObject().GetComponent<pr::RopeActorComponent>());
    Frame();
    EXPECT_TRUE(ColorNear(Centre(0.3f), kBackground));
}

} // namespace
} // namespace view_tests
