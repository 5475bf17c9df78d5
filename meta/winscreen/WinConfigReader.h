#pragma once

#include "gameplay/levels/JsonObjectReader.h"
#include "meta/winscreen/WinConfig.h"

/// Reads the "WinConfig" section of economics.json; coins and multipliers are never negative.
class WinConfigReader {
public:
    static WinConfig Read(JsonObjectReader& in);
};
