#pragma once

#include <string>

/// Where the game's configuration controller takes its answers from.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    /// The name of the level set to play.
    virtual std::string GetLevelSetName() const = 0;
};
