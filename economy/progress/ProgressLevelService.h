#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"
#include "foundation/utilities/events/Event.h"

#include <cstdint>

class SaveLoadService;
class SaveModelProgressLevel;

/// The number of the level the player plays next, kept in the level-progress record, and the
/// progress settings the game flow reads. The number is never below 1.
class ProgressLevelService final : public IService {
public:
    ProgressLevelService() = default;
    ProgressLevelService(const ProgressLevelService&) = delete;
    ProgressLevelService& operator=(const ProgressLevelService&) = delete;

    /// A saved number below 1 reads as 1. `saves` and `config` must outlive the service.
    void Load(SaveLoadService& saves, const EconomicsConfig& config);
    void UnLoad();

    std::int32_t LevelNumber() const;
    const ProgressLevelConfig& Config() const { return _config->ProgressLevel; }

    /// The next level, after a win; saturates at the 32-bit maximum.
    void IncrementLevel();
    /// Sets the level, at least 1.
    void DebugForceSetLevel(std::int32_t levelNumber);

    /// Raised with the new number after every change.
    Event<std::int32_t> EventLevelNumberUpdated;

private:
    void OnLevelNumberChanged();

    const EconomicsConfig* _config = nullptr;
    SaveModelProgressLevel* _cachedSaveModelProgressLevel = nullptr;
};
