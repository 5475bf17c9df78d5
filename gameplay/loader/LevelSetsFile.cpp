/*
 * Turns the text of the level-set file into one LevelSets value. Load passes the text it finds to
 * Parse, which runs ReadLevelSets over the root object. The named sets are read and indexed first,
 * because the game scene, the remote entries and the difficulty config refer to them by name and
 * share the pointers held in that index. A problem is written to the reader's error log and
 * reading goes on with a stand-by result, so one pass can report several mistakes.
 */
#include "gameplay/loader/LevelSetsFile.h"

#include "gameplay/levels/DataFile.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace {

using Json = JsonObjectReader::Json;

/// What reading the file needs besides the file itself.
struct ReadContext {
    // Both members are references to the caller's objects, so a context must not outlive the Parse
    // call that builds it.
    const pr::Resources& resources;
    const std::shared_ptr<pr::AssetStore>& store;
};

std::string LevelKey(std::string_view levelFile) {
    return fmt::format("{}/{}", LevelTemplateFile::Folder, levelFile);
}

LevelsParams ReadLevelsParams(JsonObjectReader& entry, const ReadContext& context) {
    const std::string levelFile = entry.Text("Level");
    const auto difficulty = static_cast<LevelDifficultyType>(entry.Choice(
        "Difficulty", kLevelDifficultyTypeNames, static_cast<size_t>(LevelDifficultyType::Regular)));
    std::string error;
    // An empty name skips the lookup and adds no refusal here. The reason Locate writes to `error`
    // is not passed on; the refusal below has its own text.
    if (!levelFile.empty() && !context.resources.Locate(LevelKey(levelFile), error)) {
        entry.Errors().Refuse(entry.PathOf("Level"), entry.Member("Level", false),
                              fmt::format("no level file of this name in {}/", LevelTemplateFile::Folder));
    }
    // A refused level still yields an entry, so the remaining entries of the list are read and
    // checked too.
    return {pr::AssetReference(context.store, LevelKey(levelFile)), difficulty};
}

std::vector<LevelsParams> ReadLevelList(JsonObjectReader& set, std::string_view key, bool required,
                                        const ReadContext& context) {
    return set.List(key, required, [&](JsonObjectReader& entry) { return ReadLevelsParams(entry, context); });
}

struct NamedSet {
    std::string Name;
    std::shared_ptr<LevelsSettings> Set;
};

NamedSet ReadNamedSet(JsonObjectReader& entry, const ReadContext& context) {
    auto set = std::make_shared<LevelsSettings>();
    std::string name = entry.Text("Name");
    set->TutorialLevels = ReadLevelList(entry, "TutorialLevels", false, context);
    set->MainLevels = ReadLevelList(entry, "MainLevels", true, context);
    // Catches a list that is there but has no entries; an absent one is left to the `required`
    // flag given to ReadLevelList. Without a main level, GetLevelParams would have nothing to
    // return for numbers past the tutorials.
    if (entry.Has("MainLevels") && set->MainLevels.empty()) {
        entry.Errors().Refuse(
            entry.PathOf("MainLevels"), entry.Member("MainLevels", false),
            "must list at least one level: the levels after the tutorials repeat this list");
    }
    return {std::move(name), std::move(set)};
}

/// The sets by name; a second set of a name is refused, since references could not tell them apart.
std::map<std::string, std::shared_ptr<LevelsSettings>> IndexSets(std::vector<NamedSet> sets,
                                                                 DataErrorLog& errors) {
    std::map<std::string, std::shared_ptr<LevelsSettings>> byName;
    std::map<std::string, size_t> firstIndex;
    for (size_t i = 0; i < sets.size(); ++i) {
        // try_emplace keeps the index of the first set with a name. For the names A, B, A the
        // third is not added, so the refusal is placed at LevelsSettings[2].Name and its text
        // points to LevelsSettings[0].
        if (const auto [first, added] = firstIndex.try_emplace(sets[i].Name, i); !added) {
            // A NamedSet holds plain text, so the name is made into a JSON value again for Refuse
            // to point at.
            const Json name = sets[i].Name;
            errors.Refuse(fmt::format("LevelsSettings[{}].Name", i), &name,
                          fmt::format("LevelsSettings[{}] has the same name", first->second));
            continue;
        }
        byName.emplace(sets[i].Name, std::move(sets[i].Set));
    }
    return byName;
}

/// The set named by the text member `key` of `owner`.
std::shared_ptr<LevelsSettings>
SetNamedBy(JsonObjectReader& owner, std::string_view key,
           const std::map<std::string, std::shared_ptr<LevelsSettings>>& sets) {
    const std::string name = owner.Text(key);
    // An empty name gives null without a refusal from this function.
    if (name.empty()) return nullptr;
    const auto found = sets.find(name);
    if (found != sets.end()) return found->second;
    // The map is ordered by name, so the message lists the known sets in sorted order, for example
    // "A, B".
    std::string known;
    for (const auto& [setName, set] : sets)
        known += (known.empty() ? "" : ", ") + setName;
    owner.Errors().Refuse(owner.PathOf(key), owner.Member(key, false),
                          fmt::format("no level set of this name (known: {})", known));
    return nullptr;
}

LevelSets ReadLevelSets(JsonObjectReader& root, const ReadContext& context) {
    const auto sets =
        IndexSets(root.List("LevelsSettings", true,
                            [&](JsonObjectReader& entry) { return ReadNamedSet(entry, context); }),
                  root.Errors());
    LevelSets levelSets;
    levelSets.LevelsSettings = SetNamedBy(root, "GameSceneLevelsSettings", sets);
    levelSets.RemoteConfigLevelsData =
        root.List("RemoteConfigLevelsData", false, [&](JsonObjectReader& entry) {
            std::string configId = entry.Text("ConfigID");
            // An unknown set name leaves a null set in the entry beside the logged refusal.
            return RemoteConfigLevelsData{std::move(configId), SetNamedBy(entry, "LevelsSettings", sets)};
        });
    levelSets.LevelDifficultyConfig =
        root.RequiredObject("LevelDifficultyConfig", [&](JsonObjectReader& entry) {
            return std::make_shared<LevelDifficultyConfig>(SetNamedBy(entry, "LevelsSettings", sets));
        });
    return levelSets;
}

} // namespace

DataResult<LevelSets> LevelSetsFile::Parse(std::string_view text, std::string_view fileName,
                                           const pr::Resources& resources,
                                           const std::shared_ptr<pr::AssetStore>& store) {
    const ReadContext context{resources, store};
    return DataFile::Read(text, fileName,
                          [&](JsonObjectReader& root) { return ReadLevelSets(root, context); });
}

DataResult<LevelSets> LevelSetsFile::Load(const pr::Resources& resources,
                                          const std::shared_ptr<pr::AssetStore>& store,
                                          std::string_view relativePath) {
    // The lambda adds the resources and the store, which Parse needs beyond the text and name that
    // DataFile::Load supplies.
    return DataFile::Load<LevelSets>(
        resources, relativePath,
        [&](std::string_view text, std::string_view name) { return Parse(text, name, resources, store); });
}
