/*
 * Defines the read-only view of the device from which the analytics profile is built, with the
 * enums for its battery and network states. The getters are const and return by value, so a caller
 * keeps nothing borrowed from the object. The three free functions turn the enum answers into
 * text; they take the value itself, so they work without an info object.
 */
#pragma once

#include "platform/datetime/DateTime.h"
#include "sdk/core/utilities/ScreenOrientationService.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendel {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The result is a string literal: never null, valid for the whole run and not to be freed.
const char* BatteryStatusName(BatteryStatus status);
/// "Unknown" for an absent orientation, else the engine's name.
std::string ScreenOrientationName(std::optional<ScreenOrientation> orientation);
const char* NetworkReachabilityName(NetworkReachability reachability);

/// What the device profile is made of: device, GPU, CPU, memory, screen, storage, locale,
/// connection and versions.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;
    virtual std::string BrandName() const = 0;
    virtual std::string ManufacturerName() const = 0;
    virtual std::string ModelName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ApiVersion() const = 0;
    /// 0 to 1.
    virtual float BatteryLevel() const = 0;
    // The return type is qualified because the method shares its name with the enum; inside the
    // class the plain name would find the method.
    virtual quendel::BatteryStatus BatteryStatus() const = 0;
    virtual bool IsRooted() const = 0;
    virtual bool IsEmulator() const = 0;
    virtual std::string GpuName() const = 0;
    virtual std::string GpuVendor() const = 0;
    virtual std::string GraphicsApiVersion() const = 0;
    virtual bool IsGpuMultiThreaded() const = 0;
    /// Graphics memory in MB.
    virtual std::int32_t GpuSize() const = 0;
    virtual std::string CpuNameSource() const = 0;
    virtual std::string CpuName() const = 0;
    virtual std::string CpuType() const = 0;
    virtual std::string CpuVendor() const = 0;
    virtual std::int32_t CpuCores() const = 0;
    virtual std::int32_t MinCpuFrequency() const = 0;
    virtual std::int32_t MaxCpuFrequency() const = 0;
    virtual std::uint64_t RamFreeSize() const = 0;
    // UserAnalyticsInfo answers in bytes, while GpuSize above is in MB, so the two can't be
    // compared without converting.
    virtual std::uint64_t RamTotalSize() const = 0;
    /// None when no orientation service runs.
    virtual std::optional<quendel::ScreenOrientation> ScreenOrientation() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual std::int32_t ScreenWidth() const = 0;
    virtual std::int32_t ScreenHeight() const = 0;
    virtual float Brightness() const = 0;
    virtual std::int64_t MainStorageFreeSize() const = 0;
    virtual std::int64_t MainStorageTotalSize() const = 0;
    virtual std::int64_t ExtendedStorageFreeSize() const = 0;
    virtual std::int64_t ExtendedStorageTotalSize() const = 0;
    virtual std::string Locale() const = 0;
    // UserAnalyticsInfo gives the time in the zone named by TimeZone while an engine runs, and UTC
    // otherwise.
    virtual pr::DateTime CurrentTime() const = 0;
    virtual std::string TimeZone() const = 0;
    virtual std::string ConnectionCarrierName() const = 0;
    virtual quendel::NetworkReachability NetworkReachability() const = 0;
    virtual bool IsHeadphonesPlugged() const = 0;
    // An integer rather than a bool: UserAnalyticsInfo passes on the stored consent value as it
    // is, and also gives 0 when it can't look the value up.
    virtual std::int32_t IsGdprZone() const = 0;
    virtual std::string EngineVersion() const = 0;
    virtual std::string SDKVersion() const = 0;
};

} // namespace quendel
