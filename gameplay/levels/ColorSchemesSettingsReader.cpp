/*
 * Turns the colour schemes JSON into ColorSchemesSettings. Read and Load go through DataFile,
 * which is given ReadSettings; that calls one small reader for each kind of nested object.
 * Problems are noted in the error log without stopping, so one pass can gather several, and the
 * checks between figures run once the whole list is read.
 */
#include "gameplay/levels/ColorSchemesSettingsReader.h"

#include "gameplay/levels/DataFile.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "gameplay/levels/LevelTemplate.h"

#include <fmt/format.h>

#include <map>

namespace {

using Json = JsonObjectReader::Json;

// 0 has to be in the range, being the id of the "none" figure.
constexpr NumberRange kFigureId = NumberRange::Between(0, 1000);

pr::Color ReadColor(JsonObjectReader& owner, std::string_view key) {
    const std::string text = owner.Text(key);
    // Empty text gets no complaint about its format here.
    if (text.empty()) return {};
    const std::optional<pr::Color> color = pr::Color::FromHex(text);
    if (!color) {
        owner.Errors().Refuse(owner.PathOf(key), owner.Member(key, false),
                              "must be a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Refused text still yields a default colour, so reading goes on and can find further
    // problems.
    return color.value_or(pr::Color{});
}

MaterialData ReadMaterial(JsonObjectReader& entry) { return {entry.Text("Name"), ReadColor(entry, "Color")}; }

RopeColorSchemeData ReadScheme(JsonObjectReader& entry) {
    // The order must follow the struct's fields: both are MaterialData, so swapped values would
    // still compile.
    return {entry.RequiredObject("RopeMaterial", ReadMaterial),
            entry.RequiredObject("PinMaterial", ReadMaterial)};
}

PinFiguresData ReadPinData(JsonObjectReader& entry) {
    return {entry.Text("UsualMesh"), entry.Text("LockedMesh")};
}

SlotFiguresData ReadSlotData(JsonObjectReader& entry) {
    SlotFiguresData meshes;
    meshes.Available = entry.Text("Available");
    meshes.StartPinHighlight = entry.Text("StartPinHighlight");
    meshes.Locked = entry.Text("Locked");
    meshes.Selected = entry.Text("Selected");
    meshes.SelectedWhenBlocked = entry.Text("SelectedWhenBlocked");
    return meshes;
}

GameElementsFigureData ReadFigure(JsonObjectReader& entry) {
    GameElementsFigureData figure;
    figure.FigureId = entry.Integer("FigureId", kFigureId);
    figure.Name = entry.Text("Name");
    figure.PinData = entry.RequiredObject("PinData", ReadPinData);
    figure.SlotData = entry.RequiredObject("SlotData", ReadSlotData);
    return figure;
}

/// Levels name figures, so a name must lead to one id; "none" is the name of id 0 in every level.
void CheckFigureNames(const std::vector<GameElementsFigureData>& figures, DataErrorLog& errors) {
    // Each map keeps the index of the first figure with that id or name. If figures 1 and 3 both
    // have id 4, try_emplace fails at 3 and the refusal for GameElementsFigures[3].FigureId points
    // to GameElementsFigures[1].
    std::map<int, size_t> ids;
    std::map<std::string, size_t> names;
    for (size_t i = 0; i < figures.size(); ++i) {
        const GameElementsFigureData& figure = figures[i];
        const std::string path = fmt::format("GameElementsFigures[{}]", i);
        if (const auto [first, added] = ids.try_emplace(figure.FigureId, i); !added) {
            // A named local, because Refuse takes a pointer to the value.
            const Json id = figure.FigureId;
            errors.Refuse(path + ".FigureId", &id,
                          fmt::format("GameElementsFigures[{}] has the same id", first->second));
        }
        const Json name = figure.Name;
        if (const auto [first, added] = names.try_emplace(figure.Name, i); !added)
            errors.Refuse(path + ".Name", &name,
                          fmt::format("GameElementsFigures[{}] has the same name", first->second));
        // Refuses when just one side holds: "none" with id 5 and "star" with id 0 both fail, while
        // "none" with id 0 passes.
        if ((figure.Name == kNoFigure) != (figure.FigureId == 0))
            errors.Refuse(path + ".Name", &name,
                          fmt::format("\"{}\" is the name of figure 0 and of no other", kNoFigure));
    }
}

ColorSchemesSettings ReadSettings(JsonObjectReader& root) {
    ColorSchemesSettings settings;
    settings.RopeColorSchemes = root.List("RopeColorSchemes", true, ReadScheme);
    // Only a list that is present but empty is refused here; an absent one is not reported by this
    // check.
    if (root.Has("RopeColorSchemes") && settings.RopeColorSchemes.empty()) {
        root.Errors().Refuse("RopeColorSchemes", root.Member("RopeColorSchemes", false),
                             "ropes need at least one colour scheme");
    }
    settings.GameElementsFigures = root.List("GameElementsFigures", false, ReadFigure);
    CheckFigureNames(settings.GameElementsFigures, root.Errors());
    return settings;
}

} // namespace

DataResult<ColorSchemesSettings> ColorSchemesSettingsReader::Read(std::string_view text,
                                                                  std::string_view fileName) {
    return DataFile::Read(text, fileName, ReadSettings);
}

DataResult<ColorSchemesSettings> ColorSchemesSettingsReader::Load(const pr::Resources& resources,
                                                                  std::string_view relativePath) {
    // Passes Read on, so a loaded file meets the same checks as text given directly.
    return DataFile::Load<ColorSchemesSettings>(resources, relativePath, &Read);
}
