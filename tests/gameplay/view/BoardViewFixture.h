#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/render/IRopePathSource.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/levels/TestLevels.h"
#include "tests/platform/render/SceneRenderFixture.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace view_tests {

/// A rope path given by the test.
class FixedRopePath : public pr::Component, public pr::IRopePathSource {
public:
    FixedRopePath(std::vector<pr::Vector3> points, float radius)
        : _points(std::move(points)), _radius(radius) {}
    const std::vector<pr::Vector3>& PathPoints() override { return _points; }
    float Radius() const override { return _radius; }
    void SetPoints(std::vector<pr::Vector3> points) { _points = std::move(points); }

private:
    std::vector<pr::Vector3> _points;
    float _radius;
};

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

    /// Pixels per world unit at a height on the board.
    float PixelsPerUnit(float height = 0) {
        return camera->GetCamera().PixelsPerUnitAt(kCameraHeight - height);
    }
    static float Brightness(const pr::Color& c) { return c.r + c.g + c.b; }

    ColorSchemesSettings settings;
};

} // namespace view_tests
