#pragma once

#include <cstdint>

/// The coins section of the economy's configuration.
struct CoinsConfig {
    /// Coins a new player starts with.
    std::int32_t InitialCoinsCount = 0;
};
