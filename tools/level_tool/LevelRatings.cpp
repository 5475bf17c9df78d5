/*
 * Reads the store of search results from one JSON file into a map by level file name, and writes
 * the whole map back. Load fixes the path that Save later writes to, so a store meant to be saved
 * has to come from Load. Changes stay in memory until then.
 */
#include "tools/level_tool/LevelRatings.h"

#include "gameplay/levels/JsonLayout.h"
#include "tools/level_tool/LevelFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>

namespace {

// Keeps three decimals, so 2.34567 is stored as 2.346.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

} // namespace

std::optional<LevelRatings> LevelRatings::Load(const std::filesystem::path& folder, std::ostream& err) {
    LevelRatings ratings;
    ratings._file = folder / FileName;
    // The path is set before this return, so saving the empty store goes to the right place.
    if (!std::filesystem::exists(ratings._file)) return ratings;
    std::optional<std::string> text = LevelFiles::ReadText(ratings._file, err);
    if (!text) return std::nullopt;
    try {
        const nlohmann::json root = nlohmann::json::parse(*text);
        for (const auto& [name, value] : root.items()) {
            Entry entry;
            // A missing key or a wrong type throws here, and one such entry makes the whole load
            // fail. Step and Seed may be absent.
            entry.Moves = value.at("Moves").get<int>();
            entry.Branching = value.at("Branching").get<double>();
            entry.States = value.at("States").get<int>();
            entry.Rating = value.at("Rating").get<double>();
            if (value.contains("Step")) entry.Step = value.at("Step").get<int>();
            if (value.contains("Seed")) entry.Seed = value.at("Seed").get<std::uint64_t>();
            ratings._entries[name] = entry;
        }
    } catch (const nlohmann::json::exception& error) {
        err << ratings._file.string() << ": cannot be read: " << error.what() << '\n';
        return std::nullopt;
    }
    return ratings;
}

bool LevelRatings::Save(std::ostream& err) const {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // The map yields the names sorted and the ordered JSON keeps the keys as inserted, so the same
    // entries give the same text.
    for (const auto& [name, entry] : _entries) {
        nlohmann::ordered_json value;
        value["Moves"] = entry.Moves;
        value["Branching"] = Rounded(entry.Branching);
        value["States"] = entry.States;
        value["Rating"] = Rounded(entry.Rating);
        // Tests for presence, not value: step 0 is still written.
        if (entry.Step) value["Step"] = *entry.Step;
        if (entry.Seed) value["Seed"] = *entry.Seed;
        root[name] = value;
    }
    return LevelFiles::WriteText(_file, JsonLayout::Format(root) + "\n", err);
}

const LevelRatings::Entry* LevelRatings::Find(const std::string& levelFile) const {
    // The pointer leads into the map; a later Set for the same name changes the entry it points
    // to.
    auto found = _entries.find(levelFile);
    return found == _entries.end() ? nullptr : &found->second;
}
