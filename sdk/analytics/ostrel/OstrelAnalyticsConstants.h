/*
 * Fixes the text under which the adapters' events and properties are sent. The strings end up in
 * the outgoing data, so changing one changes what the receiving side sees, while renaming a
 * constant changes nothing there. Keys used in the same event must differ, since they share one
 * map and a repeated key would lose a value.
 */
#pragma once

/// The event and property names of the event-analytics provider's adapters.
namespace quendel::OstrelAnalyticsConstants {

inline constexpr const char* ServiceName = "OstrelAnalytics";

namespace EventName {
inline constexpr const char* LevelStart = "game_start_level";
inline constexpr const char* LevelContinue = "game_continue_level";
inline constexpr const char* LevelFinish = "game_complete_level";
inline constexpr const char* LevelFail = "game_fail_level";
inline constexpr const char* Heartbeat = "heartbeat";
inline constexpr const char* QdSdkInit = "qd_sdk_init";
inline constexpr const char* CmpChoice = "cmp_choice";
inline constexpr const char* CmpUpdateTryShow = "cmp_update_try_show";
} // namespace EventName

namespace ParameterName {
inline constexpr const char* LevelNumber = "level_number";
inline constexpr const char* LevelId = "level_id";
inline constexpr const char* Num = "num";
inline constexpr const char* Time = "time";
inline constexpr const char* AdditionalConsents = "addtl_consents";
inline constexpr const char* TcfString = "tcf_string";
// The heartbeat keys, from here to GameSpecificActions, share one object; the last four, vc, vg,
// vs and va, appear only when their maps hold entries.
inline constexpr const char* Distance = "d";
inline constexpr const char* TouchCount = "tc";
inline constexpr const char* TouchTime = "tt";
inline constexpr const char* NonTouchTime = "tnt";
inline constexpr const char* NonGameTime = "tog";
inline constexpr const char* AllTime = "ta";
inline constexpr const char* ScreenOrientation = "so";
inline constexpr const char* BatteryLevel = "bl";
inline constexpr const char* BatteryStatus = "bs";
inline constexpr const char* CurrentValues = "vc";
inline constexpr const char* IncomeValues = "vg";
inline constexpr const char* ExpensesValues = "vs";
inline constexpr const char* GameSpecificActions = "va";
inline constexpr const char* TimeSinceStartup = "time_since_startup";
inline constexpr const char* SdkInitTime = "sdk_init_time";
// Present in the event when the modules' user-dependent time adds up to more than zero.
inline constexpr const char* WithoutUserSdkInitTime = "sdk_init_time_no_user";
inline constexpr const char* MudulesInfo = "modules_info";
// Sits inside each module's entry under modules_info, whereas sdk_init_time is at the top level of
// the event.
inline constexpr const char* InitTime = "init_time";
inline constexpr const char* WithoutUserInitTime = "init_time_no_user";
} // namespace ParameterName

} // namespace quendel::OstrelAnalyticsConstants
