#pragma once

/// A configuration asset whose value depends on the level number (starting at 1).
template <class T> class ValueByLevelNumberConfig {
public:
    virtual ~ValueByLevelNumberConfig() = default;
    virtual T GetValueByLevelNumber(int levelNumber) const = 0;
};
