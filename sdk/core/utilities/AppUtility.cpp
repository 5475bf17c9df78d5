/*
 * Answers lookups from the device preference store with fixed fallbacks, so a stored -1 or empty
 * string looks the same as an absent key.
 */
#include "sdk/core/utilities/AppUtility.h"

#include "platform/log/Log.h"
#include "platform/prefs/IPreferenceStore.h"
#include "sdk/core/SdkEnvironment.h"

#include <cstdlib>

namespace quendel {

std::string DefaultAppUtility::GetCachedStringValue(std::string_view key) {
    return SdkEnvironment::Preferences().GetString(key, "");
}

int DefaultAppUtility::GetCachedIntValue(std::string_view key) {
    return SdkEnvironment::Preferences().GetInt(key, -1);
}

void DefaultAppUtility::ForceCrash(std::string_view message) {
    pr::Log::Exception(std::string("Forced crash: ") + std::string(message));
    // abort runs no destructors, so the message has to be logged before it.
    std::abort();
}

} // namespace quendel
