/*
 * Holds the parts of the ad record that do more than set or return one field.
 */
#include "sdk/ads/AbstractAdActionParams.h"

#include "sdk/ads/AdNames.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

// A pure virtual destructor still needs a body, because the destructor of each derived record
// calls it.
AbstractAdActionParams::~AbstractAdActionParams() = default;

std::string AbstractAdActionParams::AdTypeName() const {
    switch (_adType) {
    case AdType::RewardedVideo:
        return RewardedVideoAdTypeName;
    case AdType::Interstitial:
        return InterstitialAdTypeName;
    case AdType::Banner:
        return BannerAdTypeName;
    case AdType::None:
        return "None";
    }
    // Reached only by a value outside the enumerators, such as the combined flags 1 + 2 = 3.
    Quendel::Logger().LogError(fmt::format("Unsupported AdType: {0}", AdTypeToString(_adType)));
    return "None";
}

void AbstractAdActionParams::SetError(std::int32_t code, std::string message) {
    _errorCode = code;
    _errorMessage = std::move(message);
}

void AbstractAdActionParams::SetImpressionParameter(const std::string& key, JsonValue value) {
    // A second value for the same key replaces the first.
    _impressionParameters[key] = std::move(value);
}

} // namespace quendel
