/*
 * Checks the registered board meshes in three ways: that the names in the settings can be found,
 * that drawn figures cover the right pixels, and that the outlines behind them differ. The pixel
 * tests place meshes in the scene, draw a frame, keep it as a picture and sample colours at world
 * positions. FigureSheet lays out its whole grid in the constructor, and its test finds the same
 * places again through Cell(), so layout and checks have to change together.
 */
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/FigureOutlines.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRendererComponent.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace view_tests {
namespace {

using pr::test::ColorNear;

// Includes names that no picture below draws, such as StartPinHighlight and SelectedWhenBlocked,
// so an unregistered one is caught here.
TEST_F(BoardViewTest, EveryMeshTheColourSchemesNameIsKnown) {
    ASSERT_FALSE(settings.GameElementsFigures.empty());
    for (const GameElementsFigureData& f : settings.GameElementsFigures)
        for (const std::string& name :
             {f.PinData.UsualMesh, f.PinData.LockedMesh, f.SlotData.Available, f.SlotData.StartPinHighlight,
              f.SlotData.Locked, f.SlotData.Selected, f.SlotData.SelectedWhenBlocked})
            EXPECT_NE(pr::MeshLibrary::Find(name), nullptr) << name;
    for (std::string_view body : {BoardMeshes::SlotBody, BoardMeshes::PinBody, BoardMeshes::StaticPinBody,
                                  BoardMeshes::MeadowBackground})
        EXPECT_NE(pr::MeshLibrary::Find(body), nullptr) << body;
}

struct ShapeCase {
    const char* figure;
    /// Points of the figure's plane, in fractions of the slot radius, that the highlight covers or not.
    pr::Vector2 covered;
    // For the square, triangle and star this point lies inside the slot radius, so a plain disc
    // drawn in their place would fail: the star's 0.55, 0.55 is about 0.78 from the centre.
    pr::Vector2 uncovered;
};

class FigureShape : public BoardViewTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FigureShape, SelectedHighlightHasTheFiguresOutline) {
    const GameElementsFigureData& figure = Figure(GetParam().figure);
    pr::GameObject::Create("Highlight").AddComponent<pr::MeshRendererComponent>(figure.SlotData.Selected);
    Frame();
    SaveArtifact(std::string("figure-") + GetParam().figure);
    float r = BoardMeshes::SlotRadius;
    // The y of the figure's plane becomes z on the board when the points are sampled.
    pr::Vector2 in = GetParam().covered * r, out = GetParam().uncovered * r;
    EXPECT_FALSE(ColorNear(AtWorld({in.x, 0, in.y}), kBackground, 20)) << "covered";
    EXPECT_TRUE(ColorNear(AtWorld({out.x, 0, out.y}), kBackground, 20)) << "uncovered";
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureShape,
                         ::testing::Values(ShapeCase{"circle", {0.68f, 0.68f}, {0.75f, 0.75f}},
                                           ShapeCase{"square", {0.55f, 0.55f}, {0.9f, 0}},
                                           ShapeCase{"triangle", {0, 0.9f}, {0.7f, 0.6f}},
                                           ShapeCase{"star", {0, 0.9f}, {0.55f, 0.55f}}),
                         [](const auto& info) { return std::string(info.param.figure); });

/// Every figure of the shipped colour schemes in a row of its own: the free, locked and selected
/// slot, then a pin on it and a blocked pin. Kept as "render-figures.png".
class FigureSheet : public BoardViewTest {
protected:
    static constexpr float kSheetCameraHeight = 4.5f;
    static constexpr float kRowStep = 0.8f;
    static constexpr float kColumnStep = 0.55f;

    FigureSheet() {
        // Higher than the fixture's 2 units, to bring the whole grid into view.
        camera->GetTransform().SetPosition({0, kSheetCameraHeight, 0});
        auto pinMaterial = std::make_shared<pr::Material>("pin_red", pr::Color::FromBytes(183, 28, 28));
        for (size_t row = 0; row < settings.GameElementsFigures.size(); ++row) {
            const GameElementsFigureData& figure = settings.GameElementsFigures[row];
            const std::string meshes[] = {figure.SlotData.Available, figure.SlotData.Locked,
                                          figure.SlotData.Selected, figure.PinData.UsualMesh,
                                          figure.PinData.LockedMesh};
            // The order of `meshes` carries meaning: columns from 3 on get a pin body beneath
            // their figure, and the test reads columns 0 and 3 by number.
            for (size_t column = 0; column < std::size(meshes); ++column) {
                const pr::Vector3 at = Cell(row, column);
                Place(std::string(BoardMeshes::SlotBody), at);
                if (column >= 3) Place(std::string(BoardMeshes::PinBody), at, pinMaterial);
                Place(meshes[column], at);
            }
        }
    }

    pr::Vector3 Cell(size_t row, size_t column) const {
        // Column 2 and row 2 sit at the origin, so five columns run from x -1.1 to 1.1 and five
        // rows from z 1.6 to -1.6. The row is cast before subtracting because 2 - 3 in size_t
        // would wrap round.
        return {(static_cast<float>(column) - 2) * kColumnStep, 0, (2 - static_cast<float>(row)) * kRowStep};
    }

    void Place(const std::string& mesh, const pr::Vector3& at,
               std::shared_ptr<pr::Material> material = nullptr) {
        pr::GameObject& object = pr::GameObject::Create(mesh);
        object.GetTransform().SetPosition(at);
        object.AddComponent<pr::MeshRendererComponent>(mesh, std::move(material));
    }
};

TEST_F(FigureSheet, EveryFigureShowsOnItsPinsAndItsFreeSlot) {
    Frame();
    SaveArtifact("figures");
    const auto& figures = settings.GameElementsFigures;
    for (size_t row = 0; row < figures.size(); ++row) {
        SCOPED_TRACE(figures[row].Name);
        for (size_t column = 0; column < 5; ++column) {
            const pr::Vector3 s = camera->WorldToScreenPoint(Cell(row, column));
            // Further figures add rows lower down; this stops the test before a pixel outside the
            // picture is read.
            ASSERT_TRUE(s.x > 0 && s.x < kWidth && s.y > 0 && s.y < kHeight) << "the sheet is off the screen";
        }
        // A figure's mark is light on the dark slot and its pin figure light on the red pin; a
        // slot or pin without a figure shows neither.
        const bool hasFigure = figures[row].FigureId != 0;
        EXPECT_EQ(Brightness(AtWorld(Cell(row, 0))) > 1.2f, hasFigure) << "free slot";
        // Sampled at the height of the pin's head rather than at its foot. The bare red sums to
        // about 0.94 before shading, far under 2.
        EXPECT_EQ(Brightness(AtWorld(Cell(row, 3) + pr::Vector3{0, BoardMeshes::PinHeadHeight, 0})) > 2.0f,
                  hasFigure)
            << "pin";
    }
}

TEST_F(BoardViewTest, EveryFigureOfTheColourSchemesHasAnOutlineOfItsOwn) {
    std::vector<std::pair<std::string, std::vector<pr::Vector2>>> outlines;
    for (const GameElementsFigureData& figure : settings.GameElementsFigures) {
        if (figure.FigureId == 0) continue;
        std::vector<pr::Vector2> outline;
        // The same radius for each figure, so that only the shape can make outlines differ.
        FigureOutlines::Of(figure.Name, 1, outline);
        // Comparing with the outlines already seen covers each pair once. Sizes go first, because
        // std::equal with a single end iterator would read past a shorter `seen`.
        for (const auto& [other, seen] : outlines)
            EXPECT_FALSE(outline.size() == seen.size() &&
                         std::equal(outline.begin(), outline.end(), seen.begin(),
                                    [](pr::Vector2 a, pr::Vector2 b) { return a.x == b.x && a.y == b.y; }))
                << figure.Name << " is drawn as " << other;
        // Added after the comparison, or the outline would match itself.
        outlines.emplace_back(figure.Name, std::move(outline));
    }
    EXPECT_GE(outlines.size(), 4u);
}

} // namespace
} // namespace view_tests
