#pragma once

#include "gameplay/builder/BuiltLevel.h"
#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/LevelTemplate.h"
#include "platform/ropes/IRopeSolver.h"

#include <memory>
#include <string>

namespace pr {
class Transform;
}

/// Turns a validated level template into the board's objects with their authored links: the
/// rope solver and the game field on the level's root, the level camera framing its box, the
/// background, the grid with a slot in every cell and the pins standing in them, and the ropes
/// with their elements, ties, cursors and stored shapes. The objects wake once the whole tree is
/// built; the level flow then initialises the field.
class LevelBuilder {
public:
    struct Options {
        /// The level's parent, or none for a root of the active scene.
        pr::Transform* Parent = nullptr;
        /// The level's solver; the real solver over the world's physics when none is given.
        std::unique_ptr<pr::IRopeSolver> Solver;
        /// Names the level in messages (the level file's path).
        std::string LevelName = "level";
    };

    static BuiltLevel Build(const LevelTemplate& level, const ColorSchemesSettings& settings,
                            Options options);
    static BuiltLevel Build(const LevelTemplate& level, const ColorSchemesSettings& settings) {
        return Build(level, settings, Options{});
    }

private:
    static void BuildCamera(const LevelTemplate& level, pr::GameObject& root, BuiltLevel& built);
    static void BuildBackground(const BackgroundTemplate& background, pr::GameObject& root);
    static pr::Ref<PinSlotsGrid> BuildGrid(const LevelTemplate& level, pr::GameObject& root,
                                           struct LevelBuildContext& context);
    static pr::Ref<PinSlot> BuildSlot(const SlotTemplate& slot, pr::Transform& grid, pr::Vector2 center,
                                      LevelBuildContext& context);
    /// The tutorial's pulsing halo under `target` (its pin or its slot), switched off until the tutorial
    /// shows it.
    static void AddTutorialOutline(pr::Component* target);
    static void BuildField(const LevelTemplate& level, pr::GameObject& root, pr::Ref<PinSlotsGrid> grid,
                           std::vector<pr::Ref<RopeComponent>> ropes, BuiltLevel& built);
};
