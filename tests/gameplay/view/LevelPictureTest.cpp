#include "gameplay/field/GameFieldManager.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/ropes/RopeComponent.h"
#include "gameplay/ropes/RopeControlComponent.h"
#include "gameplay/ropes/RopeElement.h"
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/RopeRenderer.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/Image.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/gameplay/levels/TestLevels.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace view_tests {
namespace {

using pr::Color;

float Brightness(const Color& c) { return c.r + c.g + c.b; }

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

/// Hue in degrees; shading makes a colour lighter or darker but keeps its hue.
float Hue(const Color& c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0) return 0;
    float h = hi == c.r   ? std::fmod((c.g - c.b) / d + 6, 6.0f)
              : hi == c.g ? (c.b - c.r) / d + 2
                          : (c.r - c.g) / d + 4;
    return h * 60;
}

float Saturation(const Color& c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi > 0 ? (hi - lo) / hi : 0;
}

float HueDistance(const Color& a, const Color& b) {
    float d = std::fabs(Hue(a) - Hue(b));
    return std::min(d, 360 - d);
}

/// A shipped level built by the level builder and started as the level flow starts it, drawn on
/// the offscreen surface at the window's size, with its ropes laid straight so they can be found.
class LevelPicture : public board_tests::BoardFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    LevelPicture() : renderer(pr::SdlRenderer::CreateOffscreen(kWidth, kHeight)) {
        render.emplace(GetEngine(), *renderer);
        pr::MeshLibrary::Clear();
        BoardMeshes::Register(settings.GameElementsFigures);
    }
    void TearDown() override {
        BoardFixture::TearDown();
        render.reset();
        pr::MeshLibrary::Clear();
    }

    void Open(const std::string& file) {
        auto loaded = LevelTemplateFile::Load(level_tests::ShippedResources(), "levels/" + file,
                                              FigureCatalog(settings.GameElementsFigures));
        ASSERT_TRUE(loaded) << file;
        LevelTemplate level = *loaded.Value;
        LayStraight(level);
        Build(level);
        StartAndSettle();
    }
    void Frame() {
        RunFrames(1);
        shot = renderer->Capture();
    }
    void Save(const std::string& name) {
        EXPECT_TRUE(shot->SavePng(pr::test::ArtifactsDir() / ("render-" + name + ".png")));
    }

    pr::Camera& View() { return this->level.Camera->CameraObject()->GetCamera(); }
    std::optional<pr::Vector2> OnScreen(const pr::Vector3& world) {
        pr::Vector3 s = View().WorldToScreenPoint(world);
        if (s.x < 0 || s.y < 0 || s.x >= kWidth || s.y >= kHeight) return std::nullopt;
        return pr::Vector2{s.x, s.y};
    }
    Color At(const pr::Vector3& world) {
        std::optional<pr::Vector2> p = OnScreen(world);
        if (!p) return Color::Clear();
        return shot->GetPixelFromBottom(static_cast<int>(p->x), static_cast<int>(p->y));
    }
    Color RopeColor(size_t rope) const {
        return Field()
            .Ropes()[rope]
            ->RopeElements()[0]
            ->RopeControl()
            ->Renderer()
            ->SharedMaterial()
            ->GetColor();
    }
    /// Of the particles along the middle of a rope, the share whose pixel has that rope's hue (the
    /// nearest of all ropes' hues, within 15 degrees) and a clear colour.
    float ShareInItsColour(size_t rope) {
        pr::RopeActorComponent& actor = Element(rope, 0);
        std::span<const int> particles = actor.SolverIndices();
        int inColour = 0, sampled = 0;
        for (size_t i = particles.size() / 4; i < particles.size() * 3 / 4; ++i, ++sampled) {
            Color c = At(level.Solver->Solver().Position(particles[i]).XYZ());
            float own = HueDistance(c, RopeColor(rope));
            bool nearest = true;
            for (size_t other = 0; other < RopeCount(); ++other)
                if (other != rope && HueDistance(c, RopeColor(other)) < own) nearest = false;
            if (nearest && own < 15 && Saturation(c) > 0.3f) ++inColour;
        }
        return sampled ? static_cast<float>(inColour) / sampled : 0;
    }

    std::unique_ptr<pr::SdlRenderer> renderer;
    std::optional<pr::RenderSystem> render;
    std::optional<pr::Image> shot;
};

TEST_F(LevelPicture, KnownLevelShowsItsWholeBoardWithRopesAndPinsInTheirSchemeColours) {
    Open("level_002.json");
    Frame();
    Save("level-002");
    ASSERT_EQ(RopeCount(), 2u);
    std::vector<RopeColorSchemeData> schemes = level.ColorSchemes->GetActiveRopesColorScheme(1);
    for (size_t rope = 0; rope < RopeCount(); ++rope) {
        SCOPED_TRACE("rope " + std::to_string(rope));
        EXPECT_EQ(RopeColor(rope), schemes[rope % schemes.size()].RopeMaterial.Color);
        EXPECT_GT(ShareInItsColour(rope), 0.6f);
        // The pin heads beside their figures take the scheme's pin colour.
        RopeElement& element = *Field().Ropes()[rope]->RopeElements()[0];
        for (RopePin* pin : {element.Begin(), element.End()}) {
            pr::Vector3 head =
                pin->GetTransform().Position() + pr::Vector3(0.09f, BoardMeshes::PinHeadHeight, 0);
            Color seen = At(head);
            EXPECT_LT(HueDistance(seen, schemes[rope % schemes.size()].PinMaterial.Color), 15)
                << pin->GetGameObject().Name() << " " << seen;
            EXPECT_GT(Saturation(seen), 0.3f) << pin->GetGameObject().Name() << " " << seen;
        }
    }
    // The board lies inside the screen, clear of its edges.
    pr::Bounds box = level.Field->Grid()->Bounds();
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            pr::Vector3 corner = box.center + pr::Vector3(sx * box.extents.x, 0, sz * box.extents.z);
            std::optional<pr::Vector2> p = OnScreen(corner);
            ASSERT_TRUE(p.has_value()) << corner;
            EXPECT_GT(p->x, 20);
            EXPECT_LT(p->x, kWidth - 20);
        }
    // An empty slot shows its dark hole (round its figure) on the lighter meadow.
    Color hole = At(Slot(2, 1).GetTransform().Position() + pr::Vector3(0.15f, 0, 0)),
          meadow = At(box.center + pr::Vector3(0, 0, 1.2f));
    EXPECT_LT(Brightness(hole) + 0.3f, Brightness(meadow)) << hole << " " << meadow;
}

/// Pixels of the pin's colour along the screen row through the pin's head.
int HeadWidth(const pr::Image& shot, pr::Vector2 head, const Color& color) {
    int width = 0;
    for (int x = 0; x < shot.Width(); ++x)
        if (Distance(shot.GetPixelFromBottom(x, static_cast<int>(head.y)), color) < 0.3f) ++width;
    return width;
}

TEST_F(LevelPicture, PickedPinRisesLargerAndItsShadowFallsAwayOnTheBoard) {
    Open("level_002.json");
    RopePin& pin = Pin("b1");
    Color pinColor =
        pin.GetGameObject().GetComponentInChildren<pr::MeshRendererComponent>()->SharedMaterial()->GetColor();
    auto headOnScreen = [&] {
        return *OnScreen(pin.GetTransform().Position() + pr::Vector3(0, BoardMeshes::PinHeadHeight, 0));
    };
    Frame();
    pr::Vector2 restingHead = headOnScreen();
    int restingWidth = HeadWidth(*shot, restingHead, pinColor);
    // The spot beside the resting pin where a lifted pin's shadow falls (the light comes from the upper
    // left).
    pr::Vector3 under = pin.GetTransform().Position() + pr::Vector3(0.2f, BoardMeshes::ShadowHeight, -0.26f);
    Color boardThere = At(under);

    Press(1, 2);
    ASSERT_GT(pin.GetTransform().Position().y, 0.3f) << "the pin was not lifted";
    Frame();
    Save("level-002-lifted");
    EXPECT_GT(HeadWidth(*shot, headOnScreen(), pinColor), restingWidth * 1.08f);
    EXPECT_LT(Brightness(At(under)), Brightness(boardThere) - 0.1f) << "no shadow away from the lifted pin";
    Release();
}

TEST_F(LevelPicture, StretchedRopeTakesItsLimitTintAndLosesItWhenThePinIsIn) {
    Open("level_002.json");
    size_t rope = 1;
    Color before = RopeColor(rope);
    Press(1, 2);
    DragTo(2, 1);
    auto material = Field().Ropes()[rope]->RopeElements()[0]->RopeControl()->Renderer()->SharedMaterial();
    // Led far past the rope's length: the board reports the stretch on the rope's material.
    for (int i = 0; i < 60 && material->GetFloat(RopeRenderer::LimitFactorProperty) < 1; ++i) {
        Field().ProcessDrag({4, 0},
                            FingerPoint(Slot(2, 1).GetTransform().Position() + pr::Vector3(-1.5f, 0, 0.5f)));
        RunFrames(1);
    }
    ASSERT_EQ(material->GetFloat(RopeRenderer::LimitFactorProperty), 1) << "the rope never reached its limit";
    Frame();
    Save("level-002-stretched");
    float tinted = ShareInItsColour(rope);
    Release();
    Frame();
    EXPECT_EQ(material->GetFloat(RopeRenderer::LimitFactorProperty), 0);
    EXPECT_EQ(RopeColor(rope), before);
    EXPECT_LT(tinted, 0.5f) << "the stretched rope kept its own colour";
    EXPECT_GT(ShareInItsColour(rope), 0.6f);
}

} // namespace
} // namespace view_tests
