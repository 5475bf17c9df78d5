#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/scene/GameObject.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeSolverComponent.h"
#include "tests/gameplay/levels/TestLevels.h"
#include "tests/platform/render/SceneRenderFixture.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace view_tests {

/// The scene render fixture with the camera 2 units above the board, where a slot is some 50
/// pixels across, and the board's meshes of the shipped colour schemes registered.
class BoardViewTest : public pr::test::SceneRenderTest {
protected:
    static constexpr float kCameraHeight = 2;

    BoardViewTest() {
        camera->GetTransform().SetPosition({0, kCameraHeight, 0});
        auto loaded = ColorSchemesSettingsReader::Load(level_tests::ShippedResources());
        EXPECT_TRUE(loaded);
        if (loaded) settings = *loaded.Value;
        BoardMeshes::Register(settings.GameElementsFigures);
    }

    const GameElementsFigureData& Figure(std::string_view name) const {
        for (const GameElementsFigureData& figure : settings.GameElementsFigures)
            if (figure.Name == name) return figure;
        ADD_FAILURE() << "no figure " << name;
        return settings.GameElementsFigures.front();
    }

    /// A rope along `path` in a solver that keeps its particles where they were laid.
    pr::GameObject& RopeAlong(std::vector<pr::Vector3> path, float radius) {
        if (!ropeSolver)
            ropeSolver = &pr::GameObject::Create("Ropes").AddComponent<pr::RopeSolverComponent>(
                std::make_unique<pr::ScriptedRopeSolver>());
        pr::GameObject& rope = pr::GameObject::Create("Rope", &ropeSolver->GetTransform());
        pr::RopeDesc desc;
        desc.path = std::move(path);
        desc.radius = desc.spacing = radius;
        rope.AddComponent<pr::RopeActorComponent>(desc);
        return rope;
    }

    /// Pixels per world unit at a height on the board.
    float PixelsPerUnit(float height = 0) {
        return camera->GetCamera().PixelsPerUnitAt(kCameraHeight - height);
    }
    static float Brightness(const pr::Color& c) { return c.r + c.g + c.b; }

    ColorSchemesSettings settings;
    pr::RopeSolverComponent* ropeSolver = nullptr;
};

} // namespace view_tests
