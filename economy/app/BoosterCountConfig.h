#pragma once

#include <cstdint>
#include <string>

/// One booster grant of a reward or product: which booster and how many.
struct BoosterCountConfig {
    std::string BoosterId;
    std::uint32_t Count = 0;
    bool operator==(const BoosterCountConfig&) const = default;
};
