/*
 * Keeps pointers to the configured features in level order and answers from it which feature a
 * level unlocks and how far away the next one is. Load comes first, because it fills that order
 * and finds the saved record. The unlock query compares the record's last seen value with the
 * level, and the setter moves that value so the same popup is not offered again. Progress and the
 * lookup by id read the sorted pointers alone and need no record.
 */
#include "economy/progress/ProgressFeaturesService.h"

#include "economy/progress/SaveDataProgressFeatures.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

void ProgressFeaturesService::Load(SaveLoadService& saves, const EconomicsConfig& config) {
    _cachedSaveModelProgressFeatures = saves.GetSaveModel<SaveModelProgressFeatures>();
    if (!_cachedSaveModelProgressFeatures)
        throw std::logic_error("ProgressFeaturesService: the feature-progress record is not loaded");
    _sorted.clear();
    // The pointers lead into the configuration's own vector, so adding or removing entries there
    // after Load would leave them dangling.
    for (const ProgressFeatureEntryConfig& entry : config.ProgressFeatures.ProgressFeatureList)
        _sorted.push_back(&entry);
    std::stable_sort(_sorted.begin(), _sorted.end(), [](const auto* a, const auto* b) {
        return a->AvailableAfterLevelNumber < b->AvailableAfterLevelNumber;
    });
    WarnSharedLevels();
}

// The sorted pointers stay, so the progress and id queries still read the configuration after this
// call.
void ProgressFeaturesService::UnLoad() { _cachedSaveModelProgressFeatures = nullptr; }

void ProgressFeaturesService::WarnSharedLevels() const {
    for (size_t i = 1; i < _sorted.size(); ++i) {
        if (_sorted[i]->AvailableAfterLevelNumber != _sorted[i - 1]->AvailableAfterLevelNumber) continue;
        pr::Log::Warning(
            fmt::format("ProgressFeaturesService: features \"{}\" and \"{}\" both unlock after level "
                        "{}; only \"{}\" is ever announced",
                        _sorted[i - 1]->FeatureId, _sorted[i]->FeatureId,
                        _sorted[i]->AvailableAfterLevelNumber, _sorted[i - 1]->FeatureId));
    }
}

bool ProgressFeaturesService::TryGetUnlockedProgressFeature(std::int32_t levelNumber,
                                                            std::string& featureId) const {
    if (!_cachedSaveModelProgressFeatures) return false;
    const std::int64_t lastSeen =
        _cachedSaveModelProgressFeatures->Data().LastSeenFeatureUnlockOnLevelNumber.Value();
    // With 4 saved, levels up to 5 are refused and level 6 passes. The subtraction is done in 64
    // bits so that the lowest 32-bit level cannot overflow.
    if (lastSeen >= std::int64_t{levelNumber} - 1) return false;
    for (const ProgressFeatureEntryConfig* entry : _sorted) {
        // An entry available after level 5 matches level 6 alone. Of two entries on one level the
        // earlier one wins, because the search ends at the first match.
        if (std::int64_t{entry->AvailableAfterLevelNumber} + 1 != levelNumber) continue;
        featureId = entry->FeatureId;
        return true;
    }
    return false;
}

// Showing a popup at level 6 stores 5, and the unlock query then refuses level 6 because 5 >= 6 -
// 1.
void ProgressFeaturesService::SetLastSeenFeatureUnlockOnLevelNumber(std::int32_t levelNumber) {
    if (_cachedSaveModelProgressFeatures)
        _cachedSaveModelProgressFeatures->Data().LastSeenFeatureUnlockOnLevelNumber.SetValue(
            ConvertToUnlockSeenCheck(levelNumber));
}

bool ProgressFeaturesService::TryGetFeatureState(std::int32_t levelNumber, FeatureState& state) const {
    auto next = std::find_if(_sorted.begin(), _sorted.end(), [&](const auto* entry) {
        return entry->AvailableAfterLevelNumber >= levelNumber;
    });
    // Past the last feature `state` is left untouched. With features after levels 5 and 12, level
    // 8 gives 3 of 7 (8 - 5 and 12 - 5), while level 5 still belongs to the first feature and
    // gives 5 of 5.
    if (next == _sorted.end()) return false;
    // The first feature has no predecessor to read, so its progress counts from 0.
    const std::int32_t previous = next == _sorted.begin() ? 0 : (*(next - 1))->AvailableAfterLevelNumber;
    state.CurrentCount = levelNumber - previous;
    state.TotalCount = (*next)->AvailableAfterLevelNumber - previous;
    state.TargetFeatureId = (*next)->FeatureId;
    return true;
}

const ProgressFeatureEntryConfig*
ProgressFeaturesService::GetProgressFeatureConfig(const std::string& featureId) const {
    for (const ProgressFeatureEntryConfig* entry : _sorted)
        if (entry->FeatureId == featureId) return entry;
    return nullptr;
}
