#pragma once

#include "gameplay/loader/LevelsSettings.h"

#include <memory>
#include <string>
#include <vector>

/// A named level set that the level-set name from the remote configuration can select.
struct RemoteConfigLevelsData {
    /// The set's name; matched ignoring case.
    std::string ConfigID;
    std::shared_ptr<::LevelsSettings> LevelsSettings;
};

/// The set of the first entry whose name matches `name` ignoring case, or null.
std::shared_ptr<LevelsSettings> FindNamedLevelsSettings(const std::vector<RemoteConfigLevelsData>& named,
                                                        const std::string& name);
