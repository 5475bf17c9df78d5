#pragma once

#include <cstdint>
#include <string>

/// One booster grant of a reward bundle: that many boosters of that id.
struct BoosterCountConfig {
    std::string BoosterId;
    std::int32_t Count = 0;
    bool operator==(const BoosterCountConfig&) const = default;
};
