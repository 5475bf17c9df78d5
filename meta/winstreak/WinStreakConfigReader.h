#pragma once

#include "gameplay/levels/JsonObjectReader.h"
#include "meta/winstreak/WinStreakConfig.h"

/// Reads the "WinStreakConfig" section of economics.json: milestone scores above 0 and strictly
/// ascending, and periods of at least a second while the event is enabled.
class WinStreakConfigReader {
public:
    static WinStreakConfig Read(JsonObjectReader& in);
};
