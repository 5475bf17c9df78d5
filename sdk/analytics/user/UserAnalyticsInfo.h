/*
 * Declares the device profile's implementation, which mixes constants answered inline with facts
 * fetched on demand from the device-data client, the SDK's services or the engine. Free memory is
 * the exception: the constructor stores it and later reads repeat the same number. To get a fresh
 * figure, make a new object.
 */
#pragma once

#include "sdk/analytics/user/IUserAnalyticsInfo.h"

namespace pr::clients {
// A forward declaration is enough for the pointer member and keeps the client's header out of this
// one.
class DeviceDataClient;
}

namespace quendel {

/// The device profile's facts: the device-data stand-in answers both the native class's facts
/// (asked on every read) and the engine's. Free memory is read once, when the object is made.
/// Without outside clients every fact reads as unknown or 0.
class UserAnalyticsInfo final : public IUserAnalyticsInfo {
public:
    UserAnalyticsInfo();

    std::string BrandName() const override;
    std::string ManufacturerName() const override;
    std::string ModelName() const override;
    std::string OperatingSystem() const override;
    std::string ApiVersion() const override;
    // Fixed at full charge and paired with the Unknown status below, so the level says nothing
    // about the real device.
    float BatteryLevel() const override { return 1.0f; }
    quendel::BatteryStatus BatteryStatus() const override { return BatteryStatus::Unknown; }
    bool IsRooted() const override;
    bool IsEmulator() const override;
    // The graphics facts are constants that describe SDL, not the graphics hardware; the memory
    // size is 0 for the same reason.
    std::string GpuName() const override { return "SDL2 renderer"; }
    std::string GpuVendor() const override { return "SDL"; }
    std::string GraphicsApiVersion() const override { return "SDL2"; }
    bool IsGpuMultiThreaded() const override { return false; }
    std::int32_t GpuSize() const override { return 0; }
    std::string CpuNameSource() const override;
    std::string CpuName() const override;
    std::string CpuType() const override;
    std::string CpuVendor() const override;
    std::int32_t CpuCores() const override;
    std::int32_t MinCpuFrequency() const override;
    std::int32_t MaxCpuFrequency() const override;
    std::uint64_t RamFreeSize() const override { return _ramFreeSize; }
    std::uint64_t RamTotalSize() const override;
    std::optional<quendel::ScreenOrientation> ScreenOrientation() const override;
    // A constant, so physical screen size can't be worked out from it and the width and height.
    float ScreenDpi() const override { return 96.0f; }
    std::int32_t ScreenWidth() const override;
    std::int32_t ScreenHeight() const override;
    float Brightness() const override { return 1.0f; }
    std::int64_t MainStorageFreeSize() const override;
    std::int64_t MainStorageTotalSize() const override;
    std::int64_t ExtendedStorageFreeSize() const override;
    std::int64_t ExtendedStorageTotalSize() const override;
    std::string Locale() const override;
    pr::DateTime CurrentTime() const override;
    std::string TimeZone() const override;
    std::string ConnectionCarrierName() const override;
    quendel::NetworkReachability NetworkReachability() const override;
    bool IsHeadphonesPlugged() const override;
    std::int32_t IsGdprZone() const override;
    std::string EngineVersion() const override;
    std::string SDKVersion() const override;

private:
    // Borrowed from the client hub, which must outlive this object. When it is null not everything
    // reads empty: the core count is 1, the system "Linux" and the model "unknown".
    pr::clients::DeviceDataClient* _nativeUserData = nullptr;
    std::uint64_t _ramFreeSize = 0;
};

} // namespace quendel
