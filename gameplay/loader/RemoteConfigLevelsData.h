#pragma once

#include "gameplay/loader/LevelsSettings.h"

#include <memory>
#include <string>

/// A named level set that the level-set name from the remote configuration can select.
struct RemoteConfigLevelsData {
    /// The set's name; matched ignoring case.
    std::string ConfigID;
    std::shared_ptr<::LevelsSettings> LevelsSettings;
};
