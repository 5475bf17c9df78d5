#include "gameplay/view/BoardMeshes.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRendererComponent.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view_tests {
namespace {

using pr::test::ColorNear;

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
    pr::Vector2 uncovered;
};

class FigureShape : public BoardViewTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FigureShape, SelectedHighlightHasTheFiguresOutline) {
    const GameElementsFigureData& figure = Figure(GetParam().figure);
    pr::GameObject::Create("Highlight").AddComponent<pr::MeshRendererComponent>(figure.SlotData.Selected);
    Frame();
    SaveArtifact(std::string("figure-") + GetParam().figure);
    float r = BoardMeshes::SlotRadius;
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

} // namespace
} // namespace view_tests
