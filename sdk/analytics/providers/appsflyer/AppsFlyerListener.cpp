/*
 * Turns the AppsFlyer client's callback texts into SDK events. Conversion text is raised as a deep
 * link, then parsed, stripped of advertising ids, hashed and compared with the hash in the
 * preference store; only changed data reach the conversion event. The deep-link event is static
 * and shared by all listener instances, while the conversion event belongs to one.
 */
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "foundation/utilities/numbers/BasicUtility.h"
#include "platform/prefs/IPreferenceStore.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace quendel {

namespace {
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

/// Ordinal comparison ignoring case.
struct IgnoreCaseLess {
    bool operator()(const std::string& left, const std::string& right) const {
        return Lowered(left) < Lowered(right);
    }
};

std::string KeyNames(const JsonMap& map) {
    std::string names;
    for (const auto& [key, value] : map)
        names += (names.empty() ? "" : ", ") + key;
    return names;
}
} // namespace

SdkEvent<const std::string&>& AppsFlyerListener::OnDeepLinkReceived() {
    static SdkEvent<const std::string&> event{"AppsFlyerListener.OnDeepLinkReceived handler"};
    return event;
}

std::int32_t AppsFlyerListener::StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 16777619u;
    }
    // The store keeps signed ints, so the bits are reinterpreted: "a" hashes to 3826002220 and is
    // returned as -468965076. After a change to this calculation saved hashes no longer match, and
    // data already reported count as new.
    return static_cast<std::int32_t>(hash);
}

std::string AppsFlyerListener::HashText(const JsonMap& data) {
    std::string text;
    // The first-launch flag is left out because a change in it alone would make the same
    // attribution look new.
    for (const auto& [key, value] : data)
        if (Lowered(key) != "is_first_launch") text += "[" + key + ", " + PropertyText(value) + "]";
    return text;
}

std::optional<std::int32_t> AppsFlyerListener::LastReceivedConversionHash() const {
    const pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    // A missing key is kept apart from a stored 0, which is a possible hash.
    if (!store.HasKey(ConversionHashKey)) return std::nullopt;
    return store.GetInt(ConversionHashKey, 0);
}

bool AppsFlyerListener::IsNew(const JsonMap& data) {
    const std::int32_t hash = StableHash(HashText(data));
    // An empty optional never equals a hash, so the first data are new. Only the last hash is
    // kept: data A, then B, then A again count as new three times.
    if (LastReceivedConversionHash() == hash) return false;
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    store.SetInt(ConversionHashKey, hash);
    // Saved before the event is raised, so the data are not reported again if the app ends while
    // handlers run.
    store.Flush();
    return true;
}

void AppsFlyerListener::onConversionDataSuccess(const std::string& conversionData) {
    if (IsNullOrWhiteSpace(conversionData)) return;
    // Raised before parsing, so repeated data and text that is not valid JSON reach the deep-link
    // subscribers too.
    OnDeepLinkReceived().Invoke(conversionData);
    // Declared outside the try block so the handler can list key names; still empty when the
    // parsing itself fails.
    JsonMap pairs;
    try {
        const JsonValue parsed = JsonUtility::Deserialize(conversionData);
        const JsonMap* object = parsed.As<JsonMap>();
        if (!object) return;
        for (const auto& [key, value] : *object) {
            const std::string lowered = Lowered(key);
            // Ids are dropped before hashing, so a reset advertising id does not make old data
            // look new.
            if (lowered != "idfa" && lowered != "advertising_id") pairs.insert_or_assign(key, value);
        }
        const auto sorted = BasicUtility::ToSortedDictionary(pairs, IgnoreCaseLess{});
        JsonMap data;
        for (const auto& [key, value] : sorted)
            data.insert_or_assign(key, value);
        if (!data.empty() && IsNew(data)) _onConversionDataReceived.Invoke(*this, data);
    } catch (const std::exception& error) {
        // The attribution text may carry identifiers of the person: only its key names are written.
        Quendel::Logger().LogError(fmt::format("Error while parsing {} conversion! Keys: [{}]; Exception: {}",
                                               Name, KeyNames(pairs), error.what()));
    }
}

void AppsFlyerListener::onAppOpenAttribution(const std::string& attributionData) {
    OnDeepLinkReceived().Invoke(attributionData);
}

void AppsFlyerListener::onDeepLinking(const std::string& link) {
    // Stored first, so a handler that reads InstallationDeeplink already sees this link.
    _installationDeeplink = link;
    OnDeepLinkReceived().Invoke(link);
}

void AppsFlyerListener::OnDestroy() {
    _onConversionDataReceived.Clear();
    // The event is static, so this removes every subscriber, including those added while another
    // listener was in use.
    OnDeepLinkReceived().Clear();
}

} // namespace quendel
