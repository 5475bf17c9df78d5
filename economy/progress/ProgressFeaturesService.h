#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"

#include <cstdint>
#include <string>
#include <vector>

class SaveLoadService;
class SaveModelProgressFeatures;

/// How far the player has come toward the next game feature, and which feature the level being
/// started unlocks. The configured features are taken in order of their levels.
class ProgressFeaturesService final : public IService {
public:
    /// Progress toward the next feature.
    struct FeatureState {
        std::int32_t CurrentCount = 0;
        std::int32_t TotalCount = 0;
        std::string TargetFeatureId;
    };

    ProgressFeaturesService() = default;
    ProgressFeaturesService(const ProgressFeaturesService&) = delete;
    ProgressFeaturesService& operator=(const ProgressFeaturesService&) = delete;

    /// Orders the features by level (equal levels keep their order) and warns about two features on
    /// one level, of which only the first is ever shown. `saves` and `config` must outlive the service.
    void Load(SaveLoadService& saves, const EconomicsConfig& config);
    void UnLoad();

    bool TryGetUnlockedProgressFeature(std::int32_t levelNumber, std::string& featureId) const;
    void SetLastSeenFeatureUnlockOnLevelNumber(std::int32_t levelNumber);
    static std::int32_t ConvertToUnlockSeenCheck(std::int32_t levelNumber) { return levelNumber - 1; }
    /// None when every feature lies behind `levelNumber`.
    bool TryGetFeatureState(std::int32_t levelNumber, FeatureState& state) const;
    /// Null when no entry has this id.
    const ProgressFeatureEntryConfig* GetProgressFeatureConfig(const std::string& featureId) const;

    /// The features in the order of their levels.
    const std::vector<const ProgressFeatureEntryConfig*>& SortedFeatures() const { return _sorted; }

private:
    void WarnSharedLevels() const;

    SaveModelProgressFeatures* _cachedSaveModelProgressFeatures = nullptr;
    std::vector<const ProgressFeatureEntryConfig*> _sorted;
};
