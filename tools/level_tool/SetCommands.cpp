/*
 * Checks or rewrites the level lists of a sets file. Both commands parse the file, then open a
 * catalog that reads levels on demand and pairs them with their kept ratings. The report turns a
 * set into rows, prints them and runs its checks to the end, so one failure does not hide the
 * next. The arrangement stops at the first level it cannot use and writes the file only as its
 * last step, so a refusal leaves the file as it was.
 */
#include "tools/level_tool/SetCommands.h"

#include "gameplay/levels/JsonLayout.h"
#include "tools/level_tool/BoardClass.h"
#include "tools/level_tool/LevelArrangement.h"
#include "tools/level_tool/LevelFiles.h"
#include "tools/level_tool/LevelRating.h"
#include "tools/level_tool/LevelRatings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <ostream>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

/// The report's figures for the set "default".
constexpr size_t kLeastMainLevels = 200;
// Positions among the main levels, counted from 1 with both ends included, over which the mean
// solution length is taken.
constexpr int kMeanMovesFrom = 50, kMeanMovesTo = 200;
constexpr double kLeastMeanMoves = 5;
constexpr int kLongMoves = 8;
constexpr int kLeastLongLevels = 30;

/// One level as the report and the arrangement see it.
struct RatedLevel {
    std::string File;
    LevelTemplate Level;
    double Rating = 0;
    std::vector<std::string> Mechanics;
    std::string Class;
    /// Empty when its kept rating is missing or no longer fits the level.
    std::string Problem;
};

// Levels by file name, read and rated at the first request and then kept. A std::map does not move
// its entries when others are added, so the pointers Find gives stay valid as long as the catalog,
// and several sets can share a level. A file that cannot be read is not remembered: Find answers
// null and tries again at the next request.
class LevelCatalog {
public:
    LevelCatalog(std::filesystem::path folder, ColorSchemesSettings settings, LevelRatings ratings)
        : _folder(std::move(folder)), _settings(std::move(settings)), _ratings(std::move(ratings)) {}

    const RatedLevel* Find(const std::string& file, std::ostream& err) {
        auto found = _levels.find(file);
        if (found != _levels.end()) return &found->second;
        std::optional<LevelTemplate> level = LevelFiles::Read(_folder / file, _settings, err);
        if (!level) return nullptr;
        RatedLevel rated;
        rated.File = file;
        rated.Level = *level;
        const LevelRatings::Entry* entry = _ratings.Find(file);
        // A kept rating fits only the solution it was made for, which is recognised by its length
        // alone: an entry with 6 moves against a stored solution of 7 is a problem.
        if (!entry)
            rated.Problem = "not rated";
        else if (entry->Moves != static_cast<int>(level->Solution.size()))
            rated.Problem = "rated for another solution";
        // The rating is worked out afresh from the level; only the branching comes from the kept
        // entry. Without an entry it is taken as 0, so an unrated level still has a figure to
        // print, beside its problem.
        rated.Rating = LevelRating::Rate(LevelRating::Measure(*level, entry ? entry->Branching : 0));
        rated.Mechanics = LevelRating::Mechanics(*level);
        rated.Class = BoardClass::Of(*level);
        return &_levels.emplace(file, std::move(rated)).first->second;
    }

private:
    std::filesystem::path _folder;
    ColorSchemesSettings _settings;
    LevelRatings _ratings;
    std::map<std::string, RatedLevel> _levels;
};

// Nothing when the colour schemes or the kept ratings cannot be loaded. No level is read yet; that
// waits for Find.
std::optional<LevelCatalog> OpenCatalog(const std::filesystem::path& configDir,
                                        const std::filesystem::path& levelsFolder, std::ostream& err) {
    std::optional<ColorSchemesSettings> settings = LevelFiles::LoadSettings(configDir, err);
    if (!settings) return std::nullopt;
    std::optional<LevelRatings> ratings = LevelRatings::Load(levelsFolder, err);
    if (!ratings) return std::nullopt;
    return LevelCatalog(levelsFolder, std::move(*settings), std::move(*ratings));
}

std::optional<Json> ReadSets(const std::filesystem::path& setsFile, std::ostream& err) {
    std::optional<std::string> text = LevelFiles::ReadText(setsFile, err);
    if (!text) return std::nullopt;
    try {
        Json root = Json::parse(*text);
        // A missing key, or a root that is not an object, makes at() throw and ends in the same
        // handler as a parse error. A value of another type throws nothing and falls through to
        // the message below the handler.
        if (root.at("LevelsSettings").is_array()) return root;
    } catch (const nlohmann::json::exception& error) {
        err << setsFile.string() << ": cannot be read: " << error.what() << '\n';
        return std::nullopt;
    }
    err << setsFile.string() << ": LevelsSettings is not a list\n";
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& items) {
    if (items.empty()) return "-";
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

/// The checks of one set, printed as they are made; false when one fails.
class SetChecks {
public:
    explicit SetChecks(std::ostream& out) : _out(out) {}
    void Check(bool holds, const std::string& what) {
        _out << (holds ? "  ok    " : "  FAIL  ") << what << '\n';
        // Once false it stays false, whatever later checks find.
        _holds = _holds && holds;
    }
    bool Holds() const { return _holds; }

private:
    std::ostream& _out;
    bool _holds = true;
};

// One printed line of the report. The level belongs to the catalog, which must outlive the row.
struct Row {
    int Position = 0;
    bool Tutorial = false;
    const RatedLevel* Level = nullptr;
    std::string Badge;
};

// Works in three passes: gather the rows of both lists, print them while counting what breaks a
// rule, then check the counts and the order of the main levels. The answer is false when at least
// one check failed.
bool ReportSet(const Json& set, LevelCatalog& catalog, std::ostream& out, std::ostream& err) {
    const std::string name = set.value("Name", std::string("?"));
    std::vector<Row> rows;
    bool readable = true;
    for (const char* list : {"TutorialLevels", "MainLevels"}) {
        // A set may lack either list; the missing one adds no rows.
        if (!set.contains(list)) continue;
        int position = 0;
        for (const Json& entry : set.at(list)) {
            const std::string file = entry.value("Level", std::string());
            const RatedLevel* level = catalog.Find(file, err);
            if (!level) {
                out << fmt::format("{}: {} cannot be read\n", name, file);
                readable = false;
                // The rest of the set is still reported, and the failure comes back as the first
                // check.
                continue;
            }
            // The position grows only for levels that were read: if the third entry fails, the
            // fourth is shown as 3. An entry without a badge counts as Regular, which matches how
            // Arrange leaves that badge out.
            rows.push_back({++position, std::string_view(list) == "TutorialLevels", level,
                            entry.value("Difficulty", std::string("Regular"))});
        }
    }
    out << fmt::format("== level set {}\n", name);
    out << fmt::format("{:>4} {:<16} {:>6} {:<9} {:>5} {:<6} {:>5} {:<9} {}\n", "pos", "file", "rating",
                       "badge", "moves", "board", "timer", "class", "mechanics");
    // Tutorials and main levels go into the same map, so a tutorial that shares its class with a
    // main level is found too.
    std::map<std::string, std::vector<std::string>> byClass;
    int badBadges = 0, badTimers = 0, problems = 0;
    // Points into `rows`, which must not grow from here on.
    std::vector<const Row*> main;
    for (const Row& row : rows) {
        const RatedLevel& level = *row.Level;
        std::string rule(LevelRating::BadgeName(LevelRating::Badge(level.Rating)));
        int moves = static_cast<int>(level.Level.Solution.size());
        float timer = LevelRating::TimeOf(level.Level, level.Rating);
        std::string notes;
        // Tutorials are exempt from the badge rule only; their timers, ratings and classes are
        // checked like the others.
        if (!row.Tutorial && row.Badge != rule) {
            ++badBadges;
            notes += " badge should be " + rule + ";";
        }
        // Compared exactly: the stored time must be the very value TimeOf gives for the rating.
        if (level.Level.Time != timer) {
            ++badTimers;
            notes += fmt::format(" timer should be {} s;", timer);
        }
        if (!level.Problem.empty()) {
            ++problems;
            notes += " " + level.Problem + ";";
        }
        byClass[level.Class].push_back(level.File);
        out << fmt::format("{:>4} {:<16} {:>6.1f} {:<9} {:>5} {:<6} {:>5} {:<9} {}{}\n",
                           (row.Tutorial ? "t" : "") + std::to_string(row.Position), level.File, level.Rating,
                           row.Tutorial ? "tutorial" : row.Badge, moves,
                           fmt::format("{}x{}", level.Level.Grid.Columns, level.Level.Grid.Rows),
                           level.Level.Time, BoardClass::ShortName(level.Class), Joined(level.Mechanics),
                           notes);
        if (!row.Tutorial) main.push_back(&row);
    }

    out << fmt::format("-- {}: {} main levels\n", name, main.size());
    SetChecks checks(out);
    checks.Check(readable, "every level file can be read");
    int repeated = 0;
    for (const auto& [boardClass, files] : byClass)
        if (files.size() > 1) {
            // Counts classes, not levels: three levels of one class add 1.
            ++repeated;
            out << fmt::format("        class {} is shared by {}\n", BoardClass::ShortName(boardClass),
                               Joined(files));
        }
    checks.Check(repeated == 0, fmt::format("no duplicate class twice ({} classes shared)", repeated));
    checks.Check(badBadges == 0, fmt::format("every badge follows the rating rule ({} do not)", badBadges));
    checks.Check(badTimers == 0, fmt::format("every timer follows the rating rule ({} do not)", badTimers));
    checks.Check(problems == 0, fmt::format("every level rated for its solution ({} not)", problems));

    std::vector<double> means;
    for (size_t start = 0; start < main.size(); start += LevelArrangement::BlockSize) {
        // The last block may be shorter and is averaged over its own size: with blocks of 20, 45
        // levels give means over 20, 20 and 5.
        size_t end = std::min(main.size(), start + LevelArrangement::BlockSize);
        double sum = 0;
        for (size_t at = start; at < end; ++at)
            sum += main[at]->Level->Rating;
        means.push_back(sum / static_cast<double>(end - start));
    }
    std::string meansText;
    bool rising = true;
    for (size_t block = 0; block < means.size(); ++block) {
        meansText += fmt::format("{}{:.1f}", block ? " " : "", means[block]);
        // Equal neighbours pass, and so does a set without main levels. The comparison uses the
        // full values while the text shows one decimal, so two blocks can both print 4.0 and still
        // fail.
        rising = rising && (block == 0 || means[block] >= means[block - 1]);
    }
    checks.Check(rising, "each block of 20 levels' mean rating at least the previous block's: " + meansText);

    std::vector<LevelArrangement::Level> order;
    // Only main levels count here, so a mechanic met in a tutorial is still introduced by the
    // first main level that has it.
    for (const Row* row : main)
        order.push_back({row->Level->File, row->Level->Rating, row->Level->Mechanics});
    for (const LevelArrangement::Introduction& intro : LevelArrangement::Introductions(order))
        checks.Check(intro.Alone,
                     fmt::format("{} first met alone (main level {})", intro.Mechanic, intro.Position + 1));

    // The targets for size and solution length apply to this set alone.
    if (name == "default") {
        checks.Check(main.size() >= kLeastMainLevels,
                     fmt::format("at least {} main levels", kLeastMainLevels));
        int counted = 0, total = 0, longLevels = 0;
        for (size_t at = 0; at < main.size(); ++at) {
            int moves = static_cast<int>(main[at]->Level->Level.Solution.size());
            // Long levels are counted over the whole main list, not just the range used for the
            // mean.
            longLevels += moves >= kLongMoves ? 1 : 0;
            int position = static_cast<int>(at) + 1;
            if (position >= kMeanMovesFrom && position <= kMeanMovesTo) {
                ++counted;
                total += moves;
            }
        }
        // With 120 main levels, positions 50 to 120 count, 71 in all; 355 moves among them give
        // 5.00, which just holds. With fewer than 50 levels nothing is counted, and the mean of 0
        // fails the check.
        double mean = counted ? static_cast<double>(total) / counted : 0;
        checks.Check(mean >= kLeastMeanMoves,
                     fmt::format("mean shortest solution over main levels {}-{}: {:.2f} moves",
                                 kMeanMovesFrom, kMeanMovesTo, mean));
        checks.Check(longLevels >= kLeastLongLevels,
                     fmt::format("levels of {} moves or more: {}", kLongMoves, longLevels));
    }
    return checks.Holds();
}

} // namespace

int SetCommands::Report(const std::filesystem::path& setsFile, std::ostream& out, std::ostream& err) const {
    std::optional<Json> sets = ReadSets(setsFile, err);
    if (!sets) return 1;
    std::optional<LevelCatalog> catalog = OpenCatalog(_configDir, setsFile.parent_path() / "levels", err);
    if (!catalog) return 1;
    bool holds = true;
    for (const Json& set : sets->at("LevelsSettings"))
        holds = ReportSet(set, *catalog, out, err) && holds;
    out << (holds ? "== every check holds\n" : "== some checks fail\n");
    return holds ? 0 : 1;
}

int SetCommands::Arrange(const std::filesystem::path& setsFile,
                         const std::vector<std::filesystem::path>& mainLevels, std::ostream& out,
                         std::ostream& err) const {
    std::optional<Json> sets = ReadSets(setsFile, err);
    if (!sets) return 1;
    std::optional<LevelCatalog> catalog = OpenCatalog(_configDir, setsFile.parent_path() / "levels", err);
    if (!catalog) return 1;
    std::vector<LevelArrangement::Level> levels;
    for (const std::filesystem::path& file : mainLevels) {
        // Only the file name of the given path is used; the level itself is read from the `levels`
        // folder beside the sets file.
        const RatedLevel* level = catalog->Find(file.filename().string(), err);
        // The order rests on the ratings, so a level with a missing or outdated one stops the
        // whole command.
        if (!level || !level->Problem.empty()) {
            out << file.string() << ": " << (level ? level->Problem : "cannot be read") << ", not arranged\n";
            return 1;
        }
        levels.push_back({level->File, level->Rating, level->Mechanics});
    }
    std::vector<LevelArrangement::Level> defaultOrder = LevelArrangement::Default(levels);
    // The second order is derived from the first, so the default order has to be made before it.
    std::map<std::string, std::vector<LevelArrangement::Level>> orders{
        {"default", defaultOrder}, {"ad_flow", LevelArrangement::AdFlow(defaultOrder)}};
    for (Json& set : sets->at("LevelsSettings")) {
        auto order = orders.find(set.value("Name", std::string()));
        // Sets with other names keep their lists. An order whose set is not in the file goes
        // unused; no set is added.
        if (order == orders.end()) continue;
        Json list = Json::array();
        for (const LevelArrangement::Level& level : order->second) {
            Json entry;
            entry["Level"] = level.File;
            LevelDifficultyType badge = LevelRating::Badge(level.Rating);
            // Regular is left unwritten, as it is what ReportSet assumes for an entry without a
            // badge.
            if (badge != LevelDifficultyType::Regular) entry["Difficulty"] = LevelRating::BadgeName(badge);
            list.push_back(entry);
        }
        // Replaces this one list; the set's other keys keep their values, and the ordered JSON
        // type keeps their order.
        set["MainLevels"] = list;
        out << fmt::format("{}: {} main levels arranged\n", order->first, order->second.size());
    }
    return LevelFiles::WriteText(setsFile, JsonLayout::Format(*sets) + "\n", err) ? 0 : 1;
}
