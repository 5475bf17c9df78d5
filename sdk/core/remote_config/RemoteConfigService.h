#pragma once

#include "platform/clients/remote_config/RemoteConfigClient.h"
#include "sdk/core/SdkEvent.h"
#include "sdk/core/remote_config/FirebaseDependencies.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pr {
class Calendar;
}

namespace quendel {

/// The SDK's front to the remote configuration: once the analytics dependencies are ready it sets
/// the local defaults, fetches (no cache in a debug build, 12 hours otherwise), activates and logs
/// the values. When the dependencies are off, fail or never answer, the defaults are applied and
/// announced all the same, and nothing is fetched.
class RemoteConfigService {
public:
    static constexpr const char* RemoteConfigLabel = "[RemoteConfig] ";
    static constexpr std::chrono::hours ReleaseCacheExpiration{12};
    /// How long a fetch or an activation may take before it counts as not completed.
    static constexpr double TaskBoundSeconds = 30.0;

    /// Raised once, when the defaults are in the client.
    static SdkEvent<>& OnDefaultConfigSet();
    /// Raised once, when fetched values were activated; never after a failed fetch.
    static SdkEvent<>& OnInitialized();

    static bool GetBool(const std::string& key);
    static double GetDouble(const std::string& key);
    static int64_t GetLong(const std::string& key);
    static std::string GetString(const std::string& key);
    static std::vector<uint8_t> GetBytes(const std::string& key);
    static std::map<std::string, pr::clients::RemoteConfigValue> GetAllValues();
    static pr::clients::FetchInfo Info();
    static void LogAllValues();
    /// A fetch time (Unix seconds) as the device's local reading with its offset, as the ready line
    /// writes it: "2026-12-29 16:04:05 +01:00".
    static std::string FetchTimeText(int64_t unixSeconds, const pr::Calendar& calendar);

    /// The load-time hook: waits for the dependency check, which it starts.
    static void BeforeSceneLoaded();
    static void Initialize(const std::map<std::string, std::string>& defaults);
    static std::chrono::seconds CacheExpiration();
    static void Reset();

private:
    static void OnDependencies();
    static void OnDependenciesUnavailable(FirebaseDependencies::Outcome outcome);
    static void SetDefaults(const std::map<std::string, std::string>& defaults, bool thenFetch);
    static void FetchConfig();
    static void ActivateFetch();
};

} // namespace quendel
