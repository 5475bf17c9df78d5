#pragma once

#include "gameplay/levels/JsonObjectReader.h"
#include "meta/locations/MetaLocationsConfig.h"

/// Reads the "MetaLocationsConfig" section of economics.json. A location needs a title, weights
/// above 0 and a total cost of at least one per building, so every building can cost at least 1.
class MetaLocationsConfigReader {
public:
    static MetaLocationsConfig Read(JsonObjectReader& in);
};
