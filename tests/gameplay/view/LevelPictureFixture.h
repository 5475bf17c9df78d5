#pragma once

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

using pr::Color;

inline float Brightness(const Color& c) { return c.r + c.g + c.b; }

inline float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

/// Hue in degrees; shading makes a colour lighter or darker but keeps its hue.
inline float Hue(const Color& c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0) return 0;
    float h = hi == c.r   ? std::fmod((c.g - c.b) / d + 6, 6.0f)
              : hi == c.g ? (c.b - c.r) / d + 2
                          : (c.r - c.g) / d + 4;
    return h * 60;
}

inline float Saturation(const Color& c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi > 0 ? (hi - lo) / hi : 0;
}

inline float HueDistance(const Color& a, const Color& b) {
    float d = std::fabs(Hue(a) - Hue(b));
    return std::min(d, 360 - d);
}

/// Pixels of `color` along the screen row through `head`, within `reach` pixels of it.
inline int HeadWidth(const pr::Image& shot, pr::Vector2 head, const Color& color, float reach = 1e9f) {
    int width = 0;
    for (int x = 0; x < shot.Width(); ++x)
        if (std::fabs(static_cast<float>(x) - head.x) <= reach &&
            Distance(shot.GetPixelFromBottom(x, static_cast<int>(head.y)), color) < 0.3f)
            ++width;
    return width;
}

/// Pixels of `color` along the screen column through `head`, within `reach` pixels of it.
inline int HeadHeight(const pr::Image& shot, pr::Vector2 head, const Color& color, float reach) {
    int height = 0;
    for (int y = 0; y < shot.Height(); ++y)
        if (std::fabs(static_cast<float>(y) - head.y) <= reach &&
            Distance(shot.GetPixelFromBottom(static_cast<int>(head.x), y), color) < 0.3f)
            ++height;
    return height;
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

    /// Builds and starts a shipped level; `asStored` keeps its stored rope shapes instead of
    /// laying the ropes straight.
    void Open(const std::string& file, bool asStored = false) {
        auto loaded = LevelTemplateFile::Load(level_tests::ShippedResources(), "levels/" + file,
                                              FigureCatalog(settings.GameElementsFigures));
        ASSERT_TRUE(loaded) << file;
        LevelTemplate level = *loaded.Value;
        if (!asStored) LayStraight(level);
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

    /// The colour a pin's body is drawn in.
    static Color PinColor(const RopePin& pin) {
        return pin.GetGameObject()
            .GetComponentInChildren<pr::MeshRendererComponent>()
            ->SharedMaterial()
            ->GetColor();
    }
    /// Where a pin's head is on the screen, upright on its body.
    pr::Vector2 HeadOnScreen(const RopePin& pin) {
        pr::Vector3 s = View().WorldToScreenPoint(pin.GetTransform().Position() +
                                                  pr::Vector3(0, BoardMeshes::PinHeadHeight, 0));
        return {s.x, s.y};
    }

    std::unique_ptr<pr::SdlRenderer> renderer;
    std::optional<pr::RenderSystem> render;
    std::optional<pr::Image> shot;
};

} // namespace view_tests
