#pragma once

#include "store/StoreConfig.h"

#include <set>
#include <string>

class DataErrorLog;
class JsonObjectReader;

/// Reads the `StoreConfig` section of config/economics.json.
class StoreConfigReader {
public:
    static StoreConfig Read(JsonObjectReader& in);
    /// What needs the whole file: every product's boosters are among `boosterIds`, and every id of
    /// an offer pool names a product of the catalogue. Each miss is refused at its path.
    static void Validate(const StoreConfig& config, const std::set<std::string>& boosterIds,
                         DataErrorLog& errors);
};
