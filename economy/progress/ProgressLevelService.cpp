/*
 * Reads and writes the player's level directly in the saved record and passes the record's change
 * notification on as EventLevelNumberUpdated. Both setters end in one write, which raises the
 * event through the subscription made in Load. Without a record the level reads as 1 and writes
 * are ignored.
 */
#include "economy/progress/ProgressLevelService.h"

#include "economy/app/SaturatingCount.h"
#include "economy/progress/SaveDataProgressLevel.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

void ProgressLevelService::Load(SaveLoadService& saves, const EconomicsConfig& config) {
    _config = &config;
    _cachedSaveModelProgressLevel = saves.GetSaveModel<SaveModelProgressLevel>();
    if (!_cachedSaveModelProgressLevel)
        throw std::logic_error("ProgressLevelService: the level-progress record is not loaded");
    ReactivePropertyInt& level = _cachedSaveModelProgressLevel->Data().LevelNumber;
    // The correction comes before the subscription below, so it does not raise
    // EventLevelNumberUpdated.
    if (level.Value() < 1) {
        pr::Log::Warning(fmt::format("ProgressLevelService: saved level number {} read as 1", level.Value()));
        level.SetValue(1);
    }
    level.ValueChanged.Add({this, &ProgressLevelService::OnLevelNumberChanged});
}

void ProgressLevelService::UnLoad() {
    // The object and method pair has to equal the one added in Load, and it must be removed while
    // the record pointer is still set.
    if (_cachedSaveModelProgressLevel)
        _cachedSaveModelProgressLevel->Data().LevelNumber.ValueChanged.Remove(
            {this, &ProgressLevelService::OnLevelNumberChanged});
    _cachedSaveModelProgressLevel = nullptr;
}

std::int32_t ProgressLevelService::LevelNumber() const {
    return _cachedSaveModelProgressLevel ? _cachedSaveModelProgressLevel->Data().LevelNumber.Value() : 1;
}

void ProgressLevelService::IncrementLevel() {
    // Widening before the addition keeps 2147483647 + 1 from overflowing; the sum is then brought
    // back into 32 bits.
    DebugForceSetLevel(SaturatingCount(std::int64_t{LevelNumber()} + 1));
}

void ProgressLevelService::DebugForceSetLevel(std::int32_t levelNumber) {
    if (_cachedSaveModelProgressLevel)
        _cachedSaveModelProgressLevel->Data().LevelNumber.SetValue(std::max(levelNumber, 1));
}

void ProgressLevelService::OnLevelNumberChanged() { EventLevelNumberUpdated.Invoke(LevelNumber()); }
