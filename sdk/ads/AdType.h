#pragma once

#include <cstdint>

namespace quendel {

/// Ad kinds as flag values, so that settings can combine them.
enum class AdType : std::int32_t { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

/// How one ad action ended.
enum class AdActionResultType : std::int32_t {
    Unknown = -1,
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4,
};

} // namespace quendel
