#pragma once

#include "sdk/ads/AdType.h"

#include <string>

namespace quendel {

/// The names the ad log lines write: "RewardedVideo", "Success", ...; a value outside the
/// enumeration is written as its number.
std::string AdTypeToString(AdType type);
std::string AdActionResultTypeToString(AdActionResultType result);

} // namespace quendel
