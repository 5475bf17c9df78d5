#pragma once

#include "platform/device/DeviceInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the native device-data class and the engine's system, screen and network facts:
/// facts of this machine from /proc, /sys and the platform's device module. Only the name of each
/// call goes to the journal, never an answer. Scenario section "device_data": any fact by its
/// name (e.g. "maxCpuFrequency": 0, "brandName": "Acme") replaces what the machine says.
class DeviceDataClient {
public:
    static constexpr const char* kName = "device_data";

    explicit DeviceDataClient(ClientHub& hub);
    ~DeviceDataClient();

    std::string GetBrandName();
    std::string GetManufacturerName();
    std::string GetApiVersion();
    std::string GetCpuNameSource();
    std::string GetCpuName();
    std::string GetCpuVendor();
    std::int32_t GetMinCpuFrequency();
    std::int32_t GetMaxCpuFrequency();
    std::int64_t GetRamFreeSize();
    std::int64_t GetStorageFreeSize();
    std::int64_t GetStorageTotalSize();
    std::int64_t GetExtendedStorageFreeSize();
    std::int64_t GetExtendedStorageTotalSize();
    std::string GetCarrierName();
    std::string GetTimeZoneId();
    bool GetIsRooted();
    bool GetIsEmulator();
    bool IsHeadphonesConnected();

    /// The engine's side: system, screen and network.
    const DeviceInfo& Device() const { return _device; }
    DeviceInfo& Device() { return _device; }
    /// vendor_id of /proc/cpuinfo; empty when absent.
    static std::string CpuVendorOf(std::string_view cpuinfo);

private:
    std::string Text(std::string_view call, std::string_view fact, std::string machine);
    std::int64_t Number(std::string_view call, std::string_view fact, std::int64_t machine);
    bool Flag(std::string_view call, std::string_view fact, bool machine);

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    DeviceInfo _device;
};

} // namespace pr::clients
