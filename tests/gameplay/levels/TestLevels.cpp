/*
 * Supplies the valid level text, a way to alter it, and the shipped data that level tests parse
 * against. Tests refer to the text's pins, slots and ropes by index and name, so its array order
 * matters as much as its values. The shipped data is read from the source tree on every call.
 */
#include "tests/gameplay/levels/TestLevels.h"

#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "tests/support/TestPaths.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace level_tests {

// Six pins on ten cells leave column 3, row 1 free for the solution's move, and column 4 free for
// pins that tests add.
std::string ValidLevelText() {
    return R"({
  "time": 20,
  "grid": {
    "rows": 2, "columns": 5,
    "cellSize": {"x": 0.5, "y": 0.5},
    "gridPivot": {"x": -1.25, "y": 0, "z": -0.5},
    "slots": [{"column": 3, "row": 1, "figure": "circle"}, {"column": 3, "row": 0, "locked": true}]
  },
  "pins": [
    {"id": "a", "slot": {"column": 0, "row": 0}},
    {"id": "m", "slot": {"column": 1, "row": 1}},
    {"id": "b", "slot": {"column": 2, "row": 0}},
    {"id": "c", "slot": {"column": 1, "row": 0}},
    {"id": "d", "slot": {"column": 0, "row": 1}, "figure": "circle"},
    {"id": "s", "kind": "static", "slot": {"column": 2, "row": 1}}
  ],
  "ropes": [
    {"elements": [{"begin": "a", "end": "m"}, {"begin": "m", "end": "b"}]},
    {"elements": [{"begin": "c", "end": "d", "particleCount": 3, "ropeSaveData": {
      "Positions": [{"x": 0, "y": 0.05, "z": 0, "w": 1}, {"x": 0.1, "y": 0.05, "z": 0.1, "w": 1},
                    {"x": 0.2, "y": 0.05, "z": 0.2, "w": 1}],
      "Velocities": [{"x": 0, "y": 0, "z": 0, "w": 0}, {"x": 0, "y": 0, "z": 0, "w": 0},
                     {"x": 0, "y": 0, "z": 0, "w": 0}]}}]}
  ],
  "tutorial": {"pin": "d", "slot": {"column": 3, "row": 1}},
  "solution": [{"pin": "d", "slot": {"column": 3, "row": 1}}]
})";
}

// Throws on malformed JSON or a patch that does not apply.
std::string Patched(std::string_view text, std::string_view patch) {
    return nlohmann::ordered_json::parse(text).patch(nlohmann::ordered_json::parse(patch)).dump();
}

pr::Resources ShippedResources() { return pr::Resources(pr::test::SourceConfigDir()); }

FigureCatalog ShippedFigures() {
    const auto settings = ColorSchemesSettingsReader::Load(ShippedResources());
    // Throws here because without figures later failures would point at the levels instead.
    if (!settings) throw std::runtime_error("the shipped colour schemes do not load");
    return FigureCatalog(settings.Value->GameElementsFigures);
}

} // namespace level_tests
