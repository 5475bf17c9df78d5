/*
 * Draws flat meshes through a whole scene and checks the pixels that come out. A test registers or
 * builds a mesh, hangs a renderer on a game object, runs Frame() and then reads colours at world
 * points. A picture is only as new as the last Frame(), so each change to a mesh, material or
 * position is followed by one before it is checked. The last group counts drawn items and reads no
 * pixels.
 */
#include "platform/render/MeshRendererComponent.h"
#include "platform/log/LogCapture.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/MeshLibrary.h"
#include "tests/platform/render/SceneRenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace pr::test {
namespace {

const Color kGlow = Color::FromBytes(255, 240, 160);
const Color kLow = Color::FromBytes(40, 110, 230);
const Color kMiddle = Color::FromBytes(40, 200, 90);
const Color kHigh = Color::FromBytes(230, 60, 40);

using MeshRendererTest = SceneRenderTest;

TEST_F(MeshRendererTest, SharedMaterialColourReachesEveryRendererBoundToIt) {
    auto material = std::make_shared<Material>("Rope", kLow);
    auto mesh = SquareMesh(1, Color::White(), true);
    auto& a = GameObject::Create("A").AddComponent<MeshRendererComponent>(mesh, material);
    a.GetTransform().SetPosition({-2, 0, 0});
    auto& b = GameObject::Create("B").AddComponent<MeshRendererComponent>(mesh, material);
    b.GetTransform().SetPosition({2, 0, 0});
    // Set after both renderers were bound, so the change has to travel through the shared pointer.
    // The call on `b` then gives it a copy of its own, which is why only `a` ends up in this
    // colour.
    material->SetColor(kHigh);
    b.GetMaterial().SetColor(kMiddle);
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({-2, 0, 0}), kHigh));
    EXPECT_TRUE(ColorNear(AtWorld({2, 0, 0}), kMiddle));
}

TEST_F(MeshRendererTest, LiftedMeshLooksLargerAndItsShadowFallsFartherAway) {
    FlatMeshPart disc;
    for (int i = 0; i < 24; ++i) {
        float a = 2 * Mathf::Pi * static_cast<float>(i) / 24;
        disc.outline.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    disc.color = kHigh;
    // Untinted, so the disc keeps the exact red that the scan below searches for.
    disc.tinted = false;
    MeshShadow shadow;
    // A little above the board at height 0, so the shadow lies on top of it.
    shadow.groundHeight = 0.01f;
    shadow.lightDirection = {1, -1, 0};
    shadow.style.color = Color(0, 0, 0, 0.6f);
    shadow.style.softness = 0.02f;
    MeshLibrary::Register(std::make_shared<FlatMesh>("disc", std::vector<FlatMeshPart>{disc}, shadow));
    Square("Board", {0, 0, 0}, 8, kLow);
    auto& pin = GameObject::Create("Pin").AddComponent<MeshRendererComponent>("disc");

    // Width on screen of the red disc and the darkened board to its right, along the row through it.
    auto measure = [this](float height, float& discWidth, float& shadowEnd) {
        // The disc is projected at its own height, because a lifted disc may land on another pixel
        // row than a resting one.
        Vector3 centre = camera->WorldToScreenPoint({0, height, 0});
        int row = static_cast<int>(centre.y), left = -1, right = -1;
        shadowEnd = 0;
        // Scanning from left to right fixes `left` at the first red pixel and lets `right` move to
        // the last. Shadow counts only beyond the disc, where blue falls below 0.8 of the board's:
        // 230 becomes the limit 184, and full shadow at opacity 0.6 gives about 92. The board is 8
        // units wide and the view about 7.7, so no dark background on this row can pass for
        // shadow.
        for (int x = 0; x < kWidth; ++x) {
            Color c = shot->GetPixelFromBottom(x, row);
            if (ColorNear(c, kHigh, 10)) {
                if (left < 0) left = x;
                right = x;
            } else if (x > right && right >= 0 && c.b < kLow.b * 0.8f && c.b > 0.05f) {
                shadowEnd = static_cast<float>(x);
            }
        }
        discWidth = static_cast<float>(right - left + 1);
    };
    float restingWidth = 0, restingShadow = 0, liftedWidth = 0, liftedShadow = 0;
    pin.GetTransform().SetPosition({0, 0.1f, 0});
    Frame();
    measure(0.1f, restingWidth, restingShadow);
    pin.GetTransform().SetPosition({0, 2, 0});
    Frame();
    measure(2, liftedWidth, liftedShadow);
    SaveArtifact("scene-lifted-shadow");
    // Seen from a camera at height 10, the disc comes from 9.9 units away to 8, so it should look
    // about 9.9 / 8 = 1.24 times as wide. The factor 1.15 leaves room for whole pixels.
    EXPECT_GT(liftedWidth, restingWidth * 1.15f);
    // The shadow of the lifted disc lies 2 units to the right on the board: well beyond its edge.
    float liftedEdge = camera->WorldToScreenPoint({2.45f, 0, 0}).x;
    // The light moves one unit right for each unit down, so falling from 2 to 0.01 shifts the
    // shadow by 1.99. With the radius of 0.5 its edge is near 2.49, and the soft rim accounts for
    // measuring slightly inside that.
    EXPECT_NEAR(liftedShadow, liftedEdge, 4);
    // At rest the shift is only 0.09, which puts the edge near 0.59 and well short of 0.8.
    EXPECT_LT(restingShadow, camera->WorldToScreenPoint({0.8f, 0, 0}).x);
}

TEST_F(MeshRendererTest, MeshesAreFoundByNameAndSwappedOrReplacedWhileDrawn) {
    LogCapture log;
    MeshRendererComponent& square = Square("Square", {0, 0, 0}, 1, kLow);
    std::string big = SquareMesh(3, kMiddle);
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kLow));
    // The point at 1.2 tells the meshes apart: a square of size 1 reaches 0.5, one of size 3
    // reaches 1.5, and the red outline registered later reaches 1.
    EXPECT_TRUE(ColorNear(AtWorld({1.2f, 0, 0}), kBackground));
    square.SetMesh(big);
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({1.2f, 0, 0}), kMiddle));
    // A mesh registered again under the same name reaches the renderers showing it.
    FlatMeshPart red;
    red.outline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    red.color = kHigh;
    MeshLibrary::Register(std::make_shared<FlatMesh>(big, std::vector<FlatMeshPart>{red}));
    Frame();
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kHigh));
    EXPECT_TRUE(ColorNear(AtWorld({1.2f, 0, 0}), kBackground));
    square.SetMesh("pin_unknown");
    // Three frames with the unknown name must leave a single error, so the report is made once and
    // not per frame.
    Frame(3);
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), kBackground));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("\"pin_unknown\"", LogLevel::Error));
}

struct PulseCase {
    const char* name;
    // Without a value the float is never set on the material; it reads as 0, so the result must
    // match the "Zero" case.
    std::optional<float> angle;
    /// The glow's opacity as a share of the part's.
    float opacity;
};

class MaterialPulseOpacity : public SceneRenderTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(MaterialPulseOpacity, FollowsTheMaterialFloatAsAnAngle) {
    FlatMeshPart glow;
    glow.outline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glow.color = kGlow;
    glow.tinted = false;
    // The expected opacities follow 1 - 0.6 * (1 - sin(angle)) / 2. An angle of 0 gives 0.7, a
    // quarter turn gives 1 and three quarters of a turn give 0.4.
    glow.pulse = MaterialPulse{"_BounceValue", 0.6f};
    MeshLibrary::Register(std::make_shared<FlatMesh>("glow", std::vector<FlatMeshPart>{glow}));
    auto material = std::make_shared<Material>("highlight");
    if (GetParam().angle) material->SetFloat("_BounceValue", *GetParam().angle);
    GameObject::Create("Highlight").AddComponent<MeshRendererComponent>("glow", material);
    Frame();
    // The glow lies straight on the cleared background, so its opacity is the share of the way
    // from one colour to the other.
    Color expected = Color::Lerp(kBackground, kGlow, GetParam().opacity);
    EXPECT_TRUE(ColorNear(AtWorld({0, 0, 0}), expected, 4));
}

INSTANTIATE_TEST_SUITE_P(Angles, MaterialPulseOpacity,
                         ::testing::Values(PulseCase{"Unset", std::nullopt, 0.7f}, PulseCase{"Zero", 0, 0.7f},
                                           PulseCase{"QuarterTurn", 1.5707964f, 1},
                                           PulseCase{"ThreeQuarterTurn", 4.712389f, 0.4f},
                                           PulseCase{"FullTurn", 6.2831855f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    Vector3 position;
    float size;
    bool drawn;
};

class OffScreenParts : public SceneRenderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(OffScreenParts, AreLeftOutAndEverythingElseIsDrawn) {
    // The camera 10 above the origin sees about 7.7 x 11.5 units of the board.
    Square("Part", GetParam().position, GetParam().size, kLow);
    Frame();
    EXPECT_EQ(render->LastFrame().items, GetParam().drawn ? 1u : 0u);
}

// The view reaches about 3.85 to each side and 5.75 up and down. A part of size 1 at x = -6 ends
// at -5.5 and is left out, while one at z = 5.8 begins at 5.3 and still shows. The part of size 40
// has all its corners off the screen, so testing corners alone would lose it.
INSTANTIATE_TEST_SUITE_P(Placements, OffScreenParts,
                         ::testing::Values(PlacementCase{"Inside", {0, 0, 0}, 1, true},
                                           PlacementCase{"LeftOfTheScreen", {-6, 0, 0}, 1, false},
                                           PlacementCase{"AboveTheScreen", {0, 0, 8}, 1, false},
                                           PlacementCase{"BelowAndRight", {6, 0, -8}, 1, false},
                                           PlacementCase{"AcrossTheTopEdge", {0, 0, 5.8f}, 1, true},
                                           PlacementCase{"CoveringTheScreen", {0, 0, 0}, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr::test
