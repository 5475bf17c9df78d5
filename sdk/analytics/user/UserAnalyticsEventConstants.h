/*
 * Holds the strings under which user-domain events and profile fields are named, split into event
 * names and parameter keys. The values are what ends up in the data, so changing one changes the
 * output, while renaming a constant only affects the code. As inline constexpr pointers to
 * literals they can sit in a header included from many places and need no start-up initialization.
 */
#pragma once

/// The event names and keys of the user domain and the device profile.
namespace quendel::UserAnalyticsEventConstants {

namespace EventName {
inline constexpr const char* ConversionEventName = "conversion_info";
inline constexpr const char* ApplicationStartEventName = "application_start";
inline constexpr const char* AppForeground = "app_fg";
} // namespace EventName

namespace ParameterName {
// The leading underscore is part of the key.
inline constexpr const char* ServiceParameter = "_service";
inline constexpr const char* TimeInBackground = "time_in_bg";
inline constexpr const char* BrandNameParameter = "brand";
inline constexpr const char* ManufacturerNameParameter = "manufacturer";
inline constexpr const char* ModelNameParameter = "model";
inline constexpr const char* OperatingSystemParameter = "os";
inline constexpr const char* ApiVersionParameter = "api";
inline constexpr const char* BatteryLevelParameter = "battery_level";
inline constexpr const char* BatteryStatusParameter = "battery_status";
inline constexpr const char* IsRootedParameter = "is_rooted";
inline constexpr const char* IsEmulatorParameter = "is_emulator";
inline constexpr const char* GpuNameParameter = "gpu_name";
inline constexpr const char* GpuVendorParameter = "gpu_vendor";
inline constexpr const char* GraphicsApiVersionParameter = "graphics_api";
// Here the "is" follows the "gpu_" prefix, unlike "is_rooted" and "is_emulator", so a key can't be
// derived from its constant's name.
inline constexpr const char* IsGpuMultiThreadedParameter = "gpu_is_multithreaded";
inline constexpr const char* GpuSizeParameter = "gpu_size";
// The key says "info", not "name": it pairs with CpuNameSource, while "cpu_name" below pairs with
// CpuName.
inline constexpr const char* CpuNameSourceParameter = "cpu_info";
inline constexpr const char* CpuNameParameter = "cpu_name";
inline constexpr const char* CpuTypeParameter = "cpu_type";
inline constexpr const char* CpuVendorParameter = "cpu_vendor";
inline constexpr const char* CpuCoresParameter = "cpu_cores";
// Maximum stands before minimum here, the reverse of the getters in IUserAnalyticsInfo; match them
// by name, not by position.
inline constexpr const char* MaxCpuFrequencyParameter = "cpu_frequency_max";
inline constexpr const char* MinCpuFrequencyParameter = "cpu_frequency_min";
inline constexpr const char* RamFreeSizeParameter = "ram_free";
inline constexpr const char* RamTotalSizeParameter = "ram_total";
inline constexpr const char* ScreenOrientationParameter = "screen_orientation";
inline constexpr const char* ScreenDpiParameter = "dpi";
inline constexpr const char* ScreenWidthParameter = "screen_width";
inline constexpr const char* ScreenHeightParameter = "screen_height";
inline constexpr const char* BrightnessParameter = "brightness";
inline constexpr const char* MainStorageFreeSizeParameter = "storage_main_free";
inline constexpr const char* MainStorageTotalSizeParameter = "storage_main_total";
// The extended storage getters are keyed with "sd", the main storage ones with "main".
inline constexpr const char* ExtendedStorageFreeSizeParameter = "storage_sd_free";
inline constexpr const char* ExtendedStorageTotalSizeParameter = "storage_sd_total";
inline constexpr const char* LocaleParameter = "locale";
// CurrentTime is normally local time, so this value is only unambiguous when read together with
// "time_zone".
inline constexpr const char* CurrentTimeParameter = "time";
inline constexpr const char* TimeZoneParameter = "time_zone";
inline constexpr const char* ConnectionCarrierNameParameter = "conn_carrier";
inline constexpr const char* NetworkReachabilityParameter = "conn_type";
inline constexpr const char* IsHeadphonesPluggedParameter = "headphones_plugged";
inline constexpr const char* IsGdprZoneParameter = "is_gdpr_zone";
// The constant says Editor, but the key is "engine_version", the counterpart of EngineVersion.
inline constexpr const char* EditorVersionParameter = "engine_version";
inline constexpr const char* SDKVersionParameter = "sdk_version";
} // namespace ParameterName

} // namespace quendel::UserAnalyticsEventConstants
