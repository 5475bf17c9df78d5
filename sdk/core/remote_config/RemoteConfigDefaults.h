#pragma once

#include "sdk/core/settings/SingletonAsset.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quendel {

/// The local values the remote configuration starts from, authored as remote_config_defaults.json
/// ({"_pairs": [{"Key": ..., "Value": ...}]}).
class RemoteConfigDefaults {
public:
    static constexpr const char* AssetName = "RemoteConfigDefaults";
    static constexpr const char* FileName = "remote_config_defaults.json";

    struct KeyValue {
        std::string Key, Value;
    };
    std::vector<KeyValue> _pairs;

    /// Key to value, later pairs of the same key winning.
    std::map<std::string, std::string> GetDefaults() const;
    /// None for text that is not such an object; a pair that is not two texts is logged and skipped.
    static std::unique_ptr<RemoteConfigDefaults> FromJsonText(const std::string& text);
    static RemoteConfigDefaults& Instance() { return SingletonAsset<RemoteConfigDefaults>::Instance(); }
};

} // namespace quendel
