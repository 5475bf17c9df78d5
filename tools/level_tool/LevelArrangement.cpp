/*
 * Turns rated levels into a play order and reports where each mechanic first turns up in an order.
 * The default order comes from three passes over one vector: a sort by rating, then moves that let
 * mechanics appear alone, then moves that put a rest at the end of a group. The passes depend on
 * that sequence, because groups are cut by position and the second pass still shifts positions.
 * The ad flow order is derived from a finished default order, and nothing is kept between calls.
 */
#include "tools/level_tool/LevelArrangement.h"

#include <algorithm>
#include <set>

namespace {

using Level = LevelArrangement::Level;

/// A mechanic of `level` that no level before `position` of `order` used.
bool IntroducesAny(const std::vector<Level>& order, size_t position, const std::set<std::string>& seen) {
    return std::any_of(order[position].Mechanics.begin(), order[position].Mechanics.end(),
                       [&](const std::string& m) { return !seen.count(m); });
}

/// Brings, for every mechanic met first combined with others, the easiest level using it alone
/// forward to that place.
void IntroduceAlone(std::vector<Level>& order) {
    std::set<std::string> seen;
    for (size_t at = 0; at < order.size(); ++at) {
        for (const std::string& mechanic : order[at].Mechanics) {
            // A level with a single mechanic already introduces it alone, so it stays where it is.
            if (seen.count(mechanic) || order[at].Mechanics.size() == 1) continue;
            auto alone = std::find_if(order.begin() + static_cast<std::ptrdiff_t>(at) + 1, order.end(),
                                      [&](const Level& l) { return l.Mechanics == std::vector{mechanic}; });
            if (alone == order.end()) continue;
            // The levels between move back by one and keep their order. With [A], [A,B], [C], [B],
            // the level [B] goes to place 1 and gives [A], [B], [A,B], [C]. The loop must end
            // here, because the list it walks belongs to a level that has just moved; the
            // displaced level is looked at again in the next round.
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(at), alone, alone + 1);
            break;
        }
        for (const std::string& mechanic : order[at].Mechanics)
            seen.insert(mechanic);
    }
}

/// In each group that introduces nothing, the easiest level moves to the group's end.
void AddRests(std::vector<Level>& order) {
    std::set<std::string> seen;
    const size_t group = LevelArrangement::GroupSize;
    // A last group of fewer than five levels is left as it is.
    for (size_t start = 0; start + group <= order.size(); start += group) {
        bool introduces = false;
        for (size_t at = start; at < start + group; ++at) {
            // Once this is true the check is skipped, but the mechanics below are still recorded
            // for later groups.
            introduces = introduces || IntroducesAny(order, at, seen);
            for (const std::string& mechanic : order[at].Mechanics)
                seen.insert(mechanic);
        }
        if (introduces) continue;
        auto first = order.begin() + static_cast<std::ptrdiff_t>(start);
        auto easiest = std::min_element(first, first + static_cast<std::ptrdiff_t>(group),
                                        [](const Level& a, const Level& b) { return a.Rating < b.Rating; });
        // Ratings 3, 4, 5, 6, 7 become 4, 5, 6, 7, 3.
        std::rotate(easiest, easiest + 1, first + static_cast<std::ptrdiff_t>(group));
    }
}

} // namespace

std::vector<Level> LevelArrangement::Default(std::vector<Level> levels) {
    std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) {
        // Equal ratings fall back to the file name, so the result does not depend on the order of
        // the input.
        return a.Rating != b.Rating ? a.Rating < b.Rating : a.File < b.File;
    });
    IntroduceAlone(levels);
    AddRests(levels);
    return levels;
}

std::vector<Level> LevelArrangement::AdFlow(const std::vector<Level>& defaultOrder) {
    std::vector<Level> order;
    // A list shorter than a block is interleaved whole: five levels come out as 0, 2, 4, 1, 3.
    const size_t block = std::min<size_t>(BlockSize, defaultOrder.size());
    for (size_t at = 0; at < block; at += 2)
        order.push_back(defaultOrder[at]);
    for (size_t at = 1; at < block; at += 2)
        order.push_back(defaultOrder[at]);
    order.insert(order.end(), defaultOrder.begin() + static_cast<std::ptrdiff_t>(block), defaultOrder.end());
    return order;
}

std::vector<LevelArrangement::Introduction> LevelArrangement::Introductions(const std::vector<Level>& order) {
    std::vector<Introduction> introductions;
    for (size_t at = 0; at < order.size(); ++at)
        for (const std::string& mechanic : order[at].Mechanics) {
            bool known = std::any_of(introductions.begin(), introductions.end(),
                                     [&](const Introduction& i) { return i.Mechanic == mechanic; });
            if (!known)
                introductions.push_back({mechanic, static_cast<int>(at), order[at].Mechanics.size() == 1});
        }
    return introductions;
}
