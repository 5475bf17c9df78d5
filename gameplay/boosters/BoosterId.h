#pragma once

#include <string>
#include <string_view>

/// The ids of the three boosters a level knows.
struct BoosterId {
    static constexpr std::string_view BoosterCut = "cut_rope";
    static constexpr std::string_view BoosterShuffle = "shuffle";
    static constexpr std::string_view BoosterFreezeTime = "freeze_time";

    /// Ids are compared lower-cased, the same way on every device (ASCII letters only change).
    static std::string ToLowerInvariant(std::string_view id) {
        std::string lower(id);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }
};
