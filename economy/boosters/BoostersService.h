#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"
#include "foundation/utilities/events/Event.h"

#include <cstdint>
#include <string>

class ProgressLevelService;
class SaveLoadService;
class SaveModelBoosters;

/// The stock of the configured boosters, kept in the boosters record, and the rule that introduces
/// a booster on its level. Counts never go below 0 and sums saturate at the 32-bit maximum.
class BoostersService final : public IService {
public:
    BoostersService() = default;
    BoostersService(const BoostersService&) = delete;
    BoostersService& operator=(const BoostersService&) = delete;

    /// Fills the stock of every configured booster not yet saved; saved negative counts read as 0.
    /// `saves`, `config` and `progress` must outlive the service.
    void Load(SaveLoadService& saves, const EconomicsConfig& config, const ProgressLevelService& progress);
    void UnLoad();

    const std::vector<BoosterEntryConfig>& BoostersList() const { return _config->Boosters.BoostersList; }
    /// The saved count; 0 for an id without one.
    std::int32_t GetBoosterCount(const std::string& boosterId) const;
    /// Adds `value` and answers the count before. An id that is not configured gets nothing.
    std::int32_t AddBooster(const std::string& boosterId, std::uint32_t value);
    void RemoveBooster(const std::string& boosterId, std::uint32_t value);
    /// The first configured entry with this id; null when none.
    const BoosterEntryConfig* GetBoosterConfig(const std::string& boosterId) const;

    bool IsBoosterAvailable(const BoosterEntryConfig& entry) const;
    bool HasSeenBoosterUnlock(std::int32_t levelNumber) const;
    /// The booster introduced on `levelNumber`: none when that level's introduction was seen, else
    /// the first entry whose first level it is.
    bool TryGetUnlockedBooster(std::int32_t levelNumber, std::string& boosterId) const;
    void SetLastSeenBoosterUnlockOnLevelNumber(std::int32_t levelNumber, const std::string& boosterId);
    bool IsWaitingOnStartForAvailability(const BoosterEntryConfig& entry) const;

    /// Raised with the booster id after the last introduction's level was saved.
    Event<const std::string&> EventLastSeenBoosterUnlockOnLevelNumberUpdated;

private:
    void TryFillBoostersFromConfig();
    void ClampSavedCounts();
    /// Saves the count, then announces it (also when it did not change).
    void SetCount(const std::string& boosterId, std::int64_t count);

    const EconomicsConfig* _config = nullptr;
    const ProgressLevelService* _progress = nullptr;
    SaveModelBoosters* _cachedSaveModelBoosters = nullptr;
};
