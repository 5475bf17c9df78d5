// Prints where a person would press and let go for each move of a level's stored solution, in
// pixels of the program's window from its top-left corner: the level is loaded by the game's own
// road on a headless engine and the points come from its level camera, as the solution player
// finds them. The window test drives the mouse through these points.
#include "gameplay/autoplay/SolutionPlayer.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/grid/PinSlotsGrid.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "platform/assets/Resources.h"
#include "platform/scene/GameObject.h"
#include "tools/level_tool/LevelReplay.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

std::optional<pr::Vector2> WindowPoint(GameFieldManager& field, GridCoordinate cell) {
    PinSlotsGrid* grid = field.Grid();
    PinSlot* slot = grid ? grid->CellAt(cell.Column, cell.Row).HandledObject() : nullptr;
    std::optional<pr::Vector2> screen = slot ? SolutionPlayer::FingerPoint(field, *slot) : std::nullopt;
    if (!screen) return std::nullopt;
    return pr::Vector2{screen->x, LevelReplay::ScreenSize.y - screen->y};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_points CONFIG_DIR LEVEL_FILE\n";
        return 2;
    }
    auto colors = ColorSchemesSettingsReader::Load(pr::Resources(argv[1]));
    if (!colors) return 1;
    LevelReplay replay;
    std::string error;
    LevelManager* level = replay.Load(argv[2], *colors.Value, error);
    if (!level) {
        std::cerr << "window_points: " << error << "\n";
        return 1;
    }
    GameFieldManager& field = *level->GetGameObject().GetComponent<GameFieldManager>();
    // The camera settles on the board in the first frames.
    replay.RunUntil([] { return false; }, 1);
    std::map<std::string, GridCoordinate> cells;
    for (const PinTemplate& pin : replay.Template()->Pins)
        cells[pin.Id] = pin.Slot;
    for (const LevelMove& move : replay.Template()->Solution) {
        std::optional<pr::Vector2> press = WindowPoint(field, cells[move.Pin]);
        std::optional<pr::Vector2> drop = WindowPoint(field, move.Slot);
        if (!press || !drop) return 1;
        std::cout << fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}\n", press->x, press->y, drop->x, drop->y);
        cells[move.Pin] = move.Slot;
    }
    return 0;
}
