/*
 * Checks how the rope colours of a level are ordered and how they are spread over its ropes.
 * GetActiveRopesColorScheme shuffles the schemes with a seed taken from the clock and keeps that
 * seed while the level number stays the same. The seed and the level number are static, so they
 * outlive a manager and are shared between tests. The last test skips the shuffle and hands the
 * field its schemes directly.
 */
#include "gameplay/colors/ColorSchemesManager.h"
#include "platform/render/Material.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace board_tests {
namespace {

std::vector<std::string> Names(const std::vector<RopeColorSchemeData>& schemes) {
    std::vector<std::string> names;
    for (const RopeColorSchemeData& scheme : schemes)
        names.push_back(scheme.RopeMaterial.Name);
    return names;
}

class ColorSchemes : public BoardFixture {
protected:
    void SetUp() override {
        // Static state left by an earlier test. The tests ask for no level -1, so the first
        // request in each one draws a new seed.
        ColorSchemesManager::LevelNumber = -1;
        manager = &pr::GameObject::Create("colours").AddComponent<ColorSchemesManager>(settings);
    }
    std::vector<std::string> OrderFor(int levelNumber) {
        return Names(manager->GetActiveRopesColorScheme(levelNumber));
    }

    ColorSchemesManager* manager = nullptr;
};

TEST_F(ColorSchemes, SameLevelNumberKeepsItsOrderAndANewNumberDrawsANewSeed) {
    Clock().AdvanceSeconds(7.5);
    std::vector<std::string> first = OrderFor(12);
    // The seed is the clock in whole seconds: 7.5 gives 7, 37.5 gives 37 for level 13, and 47.5
    // gives 47 on the return to level 12.
    EXPECT_EQ(ColorSchemesManager::Seed, 7);
    Clock().AdvanceSeconds(30);
    EXPECT_EQ(OrderFor(12), first) << "a restart keeps the colours";
    EXPECT_EQ(ColorSchemesManager::Seed, 7);

    OrderFor(13);
    EXPECT_EQ(ColorSchemesManager::Seed, 37);
    Clock().AdvanceSeconds(10);
    std::vector<std::string> again = OrderFor(12);
    EXPECT_EQ(ColorSchemesManager::Seed, 47) << "coming back to a level after another one draws anew";

    // Sorting both lists takes the order out of the comparison, so a scheme dropped or repeated by
    // the shuffle would show.
    std::vector<std::string> sorted = again, all = Names(settings.RopeColorSchemes);
    std::sort(sorted.begin(), sorted.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(sorted, all) << "every scheme once";
}

TEST_F(ColorSchemes, EqualSeedsGiveEqualOrders) {
    Clock().AdvanceSeconds(3);
    std::vector<std::string> first = OrderFor(1);
    // Forgetting the level forces a new draw, and since the clock has not moved the seed is 3
    // again. Level 2 then gets level 1's order: the seed alone decides it.
    ColorSchemesManager::LevelNumber = -1;
    EXPECT_EQ(OrderFor(2), first);
}

TEST_F(ColorSchemes, RopesBeyondTheSchemesTakeTheColoursFromTheStartAgain) {
    LevelTemplate five = Parse(R"({
      "grid": {"rows": 2, "columns": 5, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.25, "y": 0, "z": -0.5}},
      "pins": [
        {"id": "a0", "slot": {"column": 0, "row": 0}}, {"id": "b0", "slot": {"column": 0, "row": 1}},
        {"id": "a1", "slot": {"column": 1, "row": 0}}, {"id": "b1", "slot": {"column": 1, "row": 1}},
        {"id": "a2", "slot": {"column": 2, "row": 0}}, {"id": "b2", "slot": {"column": 2, "row": 1}},
        {"id": "a3", "slot": {"column": 3, "row": 0}}, {"id": "b3", "slot": {"column": 3, "row": 1}},
        {"id": "a4", "slot": {"column": 4, "row": 0}}, {"id": "b4", "slot": {"column": 4, "row": 1}}
      ],
      "ropes": [
        {"elements": [{"begin": "a0", "end": "b0"}]}, {"elements": [{"begin": "a1", "end": "b1"}]},
        {"elements": [{"begin": "a2", "end": "b2"}]}, {"elements": [{"begin": "a3", "end": "b3"}]},
        {"elements": [{"begin": "a4", "end": "b4"}]}
      ]
    })");
    Build(five, std::make_unique<pr::ScriptedRopeSolver>());
    // Fewer schemes than ropes, so rope i takes scheme i % 3: ropes 3 and 4 come back to schemes 0
    // and 1. The settings must hold at least three.
    std::vector<RopeColorSchemeData> three(settings.RopeColorSchemes.begin(),
                                           settings.RopeColorSchemes.begin() + 3);
    Field().ApplyColorSchemes(three, settings.GameElementsFigures);
    std::vector<std::string> used;
    for (const auto& rope : Field().Ropes())
        used.push_back(rope->RopeElements().front()->RopeControl()->Renderer()->SharedMaterial()->Name());
    EXPECT_EQ(used, (std::vector<std::string>{three[0].RopeMaterial.Name, three[1].RopeMaterial.Name,
                                              three[2].RopeMaterial.Name, three[0].RopeMaterial.Name,
                                              three[1].RopeMaterial.Name}));
    // Pins take their rope's pin material, and every rope of one colour draws with one material.
    auto pinMesh =
        Pin("a3").GetTransform().Find("PinMesh")->GetGameObject().GetComponent<pr::MeshRendererComponent>();
    // Pin a3 belongs to rope 3, which takes scheme 0.
    EXPECT_EQ(pinMesh->SharedMaterial()->Name(), three[0].PinMaterial.Name);
    // Compares the material objects and not their names, so two equal copies would fail.
    EXPECT_EQ(Field().Ropes()[0]->RopeElements().front()->RopeControl()->Renderer()->SharedMaterial(),
              Field().Ropes()[3]->RopeElements().front()->RopeControl()->Renderer()->SharedMaterial());
}

} // namespace
} // namespace board_tests
