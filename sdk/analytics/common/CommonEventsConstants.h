/*
 * Fixes the event names and parameter keys of screen reports in one place, as inline constants
 * that several sources can include without duplicate definitions.
 */
#pragma once

namespace quendel::CommonEventsConstants {

namespace Events {
inline constexpr const char* ScreenShow = "screen_show";
inline constexpr const char* ScreenAction = "screen_action";
} // namespace Events

namespace Parameters {
inline constexpr const char* Screen = "screen";
inline constexpr const char* Action = "action";
inline constexpr const char* Level = "level_number";
} // namespace Parameters

} // namespace quendel::CommonEventsConstants
