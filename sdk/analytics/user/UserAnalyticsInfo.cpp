/*
 * Answers the device profile's questions from three places: the device-data client, services found
 * through the SDK's locator, and the running engine. The client pointer is taken once in the
 * constructor, whereas locator services and the engine are looked up on each read and may come and
 * go between reads. Getters check their source for null and fall back to a fixed value, so a
 * profile can be built before, or without, any of them.
 */
#include "sdk/analytics/user/UserAnalyticsInfo.h"

#include "foundation/utilities/utils/CultureInfo.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/clients/device_data/DeviceDataClient.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/Engine.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/AppUtility.h"

#include <cstdlib>

namespace quendel {

// The default branch covers Unknown as well as a number cast to the enum that matches no
// enumerator, so the result is never null.
const char* BatteryStatusName(BatteryStatus status) {
    switch (status) {
    case BatteryStatus::Charging:
        return "Charging";
    case BatteryStatus::Discharging:
        return "Discharging";
    case BatteryStatus::NotCharging:
        return "NotCharging";
    case BatteryStatus::Full:
        return "Full";
    default:
        return "Unknown";
    }
}

// The optional is tested before it is dereferenced, because reading an empty one is undefined
// behaviour.
std::string ScreenOrientationName(std::optional<ScreenOrientation> orientation) {
    return orientation ? std::string(EngineEnumerationsUtility::GetName(*orientation))
                       : std::string("Unknown");
}

// An unexpected value counts as NotReachable, so a connection is reported only when it was
// positively identified.
const char* NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    default:
        return "NotReachable";
    }
}

namespace {
// Resolved anew on each call and not cached, so a service bound after the info object was made is
// still found. Null means none is bound.
const IScreenOrientationService* Screen() {
    return Quendel::GetServiceLocator().Resolve<IScreenOrientationService>();
}

/// "en_US.UTF-8" gives "en-US"; the culture's own name wins when it has one.
std::string CultureName() {
    if (!Utils::CultureInfo::Current().name.empty()) return Utils::CultureInfo::Current().name;
    const char* lang = std::getenv("LANG");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    std::string name = lang ? lang : "";
    // Without a dot, find returns npos and substr keeps the whole string.
    name = name.substr(0, name.find('.'));
    // Runs after the encoding is cut off, so "C.UTF-8" has already become "C" and is caught too.
    // These names carry no language, hence the fixed default.
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}
} // namespace

// Takes the client once: an object made while there are no clients keeps its null pointer, and
// with it the fallback values, for its whole life.
UserAnalyticsInfo::UserAnalyticsInfo() {
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) _nativeUserData = &clients->DeviceData();
    // The client's count is signed. Clamping at 0 before the cast matters, since -1 would
    // otherwise turn into 18446744073709551615.
    if (_nativeUserData)
        _ramFreeSize =
            static_cast<std::uint64_t>(std::max<std::int64_t>(0, _nativeUserData->GetRamFreeSize()));
}

std::string UserAnalyticsInfo::BrandName() const {
    return _nativeUserData ? _nativeUserData->GetBrandName() : "";
}
std::string UserAnalyticsInfo::ManufacturerName() const {
    return _nativeUserData ? _nativeUserData->GetManufacturerName() : "";
}
std::string UserAnalyticsInfo::ModelName() const {
    return _nativeUserData ? _nativeUserData->Device().System().deviceModel : "unknown";
}
std::string UserAnalyticsInfo::OperatingSystem() const {
    return _nativeUserData ? _nativeUserData->Device().System().operatingSystem : "Linux";
}
std::string UserAnalyticsInfo::ApiVersion() const {
    return _nativeUserData ? _nativeUserData->GetApiVersion() : "";
}
bool UserAnalyticsInfo::IsRooted() const { return _nativeUserData && _nativeUserData->GetIsRooted(); }
bool UserAnalyticsInfo::IsEmulator() const { return _nativeUserData && _nativeUserData->GetIsEmulator(); }
std::string UserAnalyticsInfo::CpuNameSource() const {
    return _nativeUserData ? _nativeUserData->GetCpuNameSource() : "";
}
std::string UserAnalyticsInfo::CpuName() const {
    return _nativeUserData ? _nativeUserData->GetCpuName() : "";
}
std::string UserAnalyticsInfo::CpuType() const {
    return _nativeUserData ? _nativeUserData->Device().System().processorModel : "unknown";
}
std::string UserAnalyticsInfo::CpuVendor() const {
    return _nativeUserData ? _nativeUserData->GetCpuVendor() : "";
}
// Falls back to 1, not 0, as a device has at least one core.
std::int32_t UserAnalyticsInfo::CpuCores() const {
    return _nativeUserData ? _nativeUserData->Device().System().processorCount : 1;
}
std::int32_t UserAnalyticsInfo::MinCpuFrequency() const {
    return _nativeUserData ? _nativeUserData->GetMinCpuFrequency() : 0;
}
std::int32_t UserAnalyticsInfo::MaxCpuFrequency() const {
    return _nativeUserData ? _nativeUserData->GetMaxCpuFrequency() : 0;
}
std::uint64_t UserAnalyticsInfo::RamTotalSize() const {
    // The ull suffix makes the multiplication 64-bit: 4096 MB gives 4294967296 bytes, one more
    // than 32 unsigned bits can hold.
    return _nativeUserData ? _nativeUserData->Device().System().memoryMegabytes * 1048576ull : 0;
}
// Before the method's qualified name, ScreenOrientation still means the enum from the namespace,
// so it needs no prefix here as it does in the class.
std::optional<ScreenOrientation> UserAnalyticsInfo::ScreenOrientation() const {
    if (const IScreenOrientationService* screen = Screen()) return screen->CurrentOrientation();
    return std::nullopt;
}
std::int32_t UserAnalyticsInfo::ScreenWidth() const {
    // The orientation service's size wins over the device's; the device is asked only when no
    // service is bound, and 0 is left when both are absent. ScreenHeight follows the same order,
    // so the two values come from the same source.
    if (const IScreenOrientationService* screen = Screen())
        return static_cast<std::int32_t>(screen->ScreenSize().x);
    return _nativeUserData ? _nativeUserData->Device().ScreenWidth() : 0;
}
std::int32_t UserAnalyticsInfo::ScreenHeight() const {
    if (const IScreenOrientationService* screen = Screen())
        return static_cast<std::int32_t>(screen->ScreenSize().y);
    return _nativeUserData ? _nativeUserData->Device().ScreenHeight() : 0;
}
std::int64_t UserAnalyticsInfo::MainStorageFreeSize() const {
    return _nativeUserData ? _nativeUserData->GetStorageFreeSize() : 0;
}
std::int64_t UserAnalyticsInfo::MainStorageTotalSize() const {
    return _nativeUserData ? _nativeUserData->GetStorageTotalSize() : 0;
}
std::int64_t UserAnalyticsInfo::ExtendedStorageFreeSize() const {
    return _nativeUserData ? _nativeUserData->GetExtendedStorageFreeSize() : 0;
}
std::int64_t UserAnalyticsInfo::ExtendedStorageTotalSize() const {
    return _nativeUserData ? _nativeUserData->GetExtendedStorageTotalSize() : 0;
}
std::string UserAnalyticsInfo::Locale() const { return CultureName(); }
pr::DateTime UserAnalyticsInfo::CurrentTime() const {
    pr::Engine* engine = pr::Engine::TryCurrent();
    // Without an engine there is neither an engine clock nor a calendar, so the system clock is
    // used in UTC, rounded down to whole ticks.
    if (!engine)
        return pr::DateTime::FromUtc(std::chrono::floor<pr::Ticks>(std::chrono::system_clock::now()));
    // Built on the engine's clock, not the system's, so the profile's time agrees with the
    // engine's. The zone is read again on each call, so a change of zone shows in the next
    // profile.
    return pr::Calendar(engine->Clock(), TimeZone()).Now();
}
std::string UserAnalyticsInfo::TimeZone() const {
    // Unlike the other text facts, the fallback is a real zone name, because CurrentTime hands
    // this result to the calendar.
    return _nativeUserData ? _nativeUserData->GetTimeZoneId() : pr::Calendar::DefaultZoneName();
}
std::string UserAnalyticsInfo::ConnectionCarrierName() const {
    return _nativeUserData ? _nativeUserData->GetCarrierName() : "";
}
NetworkReachability UserAnalyticsInfo::NetworkReachability() const {
    // Before the double colon only types and namespaces are considered, so the name means the enum
    // although this method shares it.
    if (!_nativeUserData) return NetworkReachability::NotReachable;
    // Translates the platform's enum by name instead of casting, so the two enums may order their
    // values differently.
    switch (_nativeUserData->Device().Reachability()) {
    case pr::NetworkReachability::ViaCarrierData:
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    case pr::NetworkReachability::ViaLocalArea:
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    default:
        return NetworkReachability::NotReachable;
    }
}
bool UserAnalyticsInfo::IsHeadphonesPlugged() const {
    return _nativeUserData && _nativeUserData->IsHeadphonesConnected();
}
std::int32_t UserAnalyticsInfo::IsGdprZone() const {
    AppUtility* app = Quendel::GetServiceLocator().Resolve<AppUtility>();
    // 0 stands both for a stored 0 and for a missing AppUtility; a caller can't tell them apart.
    return app ? app->GetCachedIntValue("IABTCF_gdprApplies") : 0;
}
std::string UserAnalyticsInfo::EngineVersion() const { return pr::DeviceInfo::EngineVersion(); }
std::string UserAnalyticsInfo::SDKVersion() const { return Quendel::SDK_VERSION; }

} // namespace quendel
