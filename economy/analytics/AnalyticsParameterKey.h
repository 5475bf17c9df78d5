/*
 * Gives each analytics property name one constant.
 */
#pragma once

/// The property names the game's analytics events carry.
struct AnalyticsParameterKey {
    // TakeLevel in AnalyticsSenderQuendel.cpp looks up this text and that of LevelId as literals,
    // so they must change together.
    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelId = "level_id";
    static constexpr const char* Name = "name";
    static constexpr const char* Placement = "placement";
    static constexpr const char* CurrentValue = "current_value";
    static constexpr const char* Value = "value";
    static constexpr const char* IdInApp = "id_in_app";
    static constexpr const char* LocationId = "location_id";
};
