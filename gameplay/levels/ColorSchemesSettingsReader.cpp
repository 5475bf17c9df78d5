#include "gameplay/levels/ColorSchemesSettingsReader.h"

#include "gameplay/levels/DataFile.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "gameplay/levels/LevelTemplate.h"

#include <fmt/format.h>

#include <map>

namespace {

using Json = JsonObjectReader::Json;

constexpr NumberRange kFigureId = NumberRange::Between(0, 1000);

pr::Color ReadColor(JsonObjectReader& owner, std::string_view key) {
    const Json* member = owner.Member(key, true);
    const std::string text = owner.Text(key);
    if (member == nullptr || text.empty()) return {};
    const std::optional<pr::Color> color = pr::Color::FromHex(text);
    if (!color)
        owner.Errors().Refuse(owner.PathOf(key), member, "must be a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color.value_or(pr::Color{});
}

MaterialData ReadMaterial(JsonObjectReader& scheme, std::string_view key) {
    const Json* member = scheme.Member(key, true);
    if (member == nullptr) return {};
    JsonObjectReader entry(*member, scheme.PathOf(key), scheme.Errors());
    MaterialData material;
    material.Name = entry.Text("Name");
    material.Color = ReadColor(entry, "Color");
    entry.RefuseUnknownMembers();
    return material;
}

RopeColorSchemeData ReadScheme(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    RopeColorSchemeData scheme;
    scheme.RopeMaterial = ReadMaterial(entry, "RopeMaterial");
    scheme.PinMaterial = ReadMaterial(entry, "PinMaterial");
    entry.RefuseUnknownMembers();
    return scheme;
}

PinFiguresData ReadPinData(JsonObjectReader& figure) {
    const Json* member = figure.Member("PinData", true);
    if (member == nullptr) return {};
    JsonObjectReader entry(*member, figure.PathOf("PinData"), figure.Errors());
    PinFiguresData meshes{entry.Text("UsualMesh"), entry.Text("LockedMesh")};
    entry.RefuseUnknownMembers();
    return meshes;
}

SlotFiguresData ReadSlotData(JsonObjectReader& figure) {
    const Json* member = figure.Member("SlotData", true);
    if (member == nullptr) return {};
    JsonObjectReader entry(*member, figure.PathOf("SlotData"), figure.Errors());
    SlotFiguresData meshes;
    meshes.Available = entry.Text("Available");
    meshes.StartPinHighlight = entry.Text("StartPinHighlight");
    meshes.Locked = entry.Text("Locked");
    meshes.Selected = entry.Text("Selected");
    meshes.SelectedWhenBlocked = entry.Text("SelectedWhenBlocked");
    entry.RefuseUnknownMembers();
    return meshes;
}

GameElementsFigureData ReadFigure(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    GameElementsFigureData figure;
    figure.FigureId = entry.Integer("FigureId", kFigureId);
    figure.Name = entry.Text("Name");
    figure.PinData = ReadPinData(entry);
    figure.SlotData = ReadSlotData(entry);
    entry.RefuseUnknownMembers();
    return figure;
}

/// Levels name figures, so a name must lead to one id; "none" is the name of id 0 in every level.
void CheckFigureNames(const std::vector<GameElementsFigureData>& figures, DataErrorLog& errors) {
    std::map<int, size_t> ids;
    std::map<std::string, size_t> names;
    for (size_t i = 0; i < figures.size(); ++i) {
        const GameElementsFigureData& figure = figures[i];
        const std::string path = fmt::format("GameElementsFigures[{}]", i);
        if (const auto [first, added] = ids.try_emplace(figure.FigureId, i); !added) {
            const Json id = figure.FigureId;
            errors.Refuse(path + ".FigureId", &id,
                          fmt::format("GameElementsFigures[{}] has the same id", first->second));
        }
        const Json name = figure.Name;
        if (const auto [first, added] = names.try_emplace(figure.Name, i); !added)
            errors.Refuse(path + ".Name", &name,
                          fmt::format("GameElementsFigures[{}] has the same name", first->second));
        if ((figure.Name == kNoFigure) != (figure.FigureId == 0))
            errors.Refuse(path + ".Name", &name,
                          fmt::format("\"{}\" is the name of figure 0 and of no other", kNoFigure));
    }
}

ColorSchemesSettings ReadSettings(const Json& document, DataErrorLog& errors) {
    JsonObjectReader root(document, "", errors);
    ColorSchemesSettings settings;
    settings.RopeColorSchemes =
        root.List<RopeColorSchemeData>("RopeColorSchemes", true, [&](const Json& item, std::string path) {
            return ReadScheme(item, std::move(path), errors);
        });
    if (root.Has("RopeColorSchemes") && settings.RopeColorSchemes.empty()) {
        errors.Refuse("RopeColorSchemes", root.Member("RopeColorSchemes", false),
                      "ropes need at least one colour scheme");
    }
    settings.GameElementsFigures = root.List<GameElementsFigureData>(
        "GameElementsFigures", false,
        [&](const Json& item, std::string path) { return ReadFigure(item, std::move(path), errors); });
    root.RefuseUnknownMembers();
    CheckFigureNames(settings.GameElementsFigures, errors);
    return settings;
}

} // namespace

DataResult<ColorSchemesSettings> ColorSchemesSettingsReader::Read(std::string_view text,
                                                                  std::string_view fileName) {
    DataErrorLog errors{std::string(fileName)};
    const std::optional<Json> document = JsonObjectReader::Parse(text, errors);
    if (!document) return DataResult<ColorSchemesSettings>::Refused(errors.TakeErrors());
    ColorSchemesSettings settings = ReadSettings(*document, errors);
    if (errors.HasErrors()) return DataResult<ColorSchemesSettings>::Refused(errors.TakeErrors());
    return DataResult<ColorSchemesSettings>::Accepted(std::move(settings));
}

DataResult<ColorSchemesSettings> ColorSchemesSettingsReader::Load(const pr::Resources& resources,
                                                                  std::string_view relativePath) {
    return DataFile::Load<ColorSchemesSettings>(resources, relativePath, &Read);
}
