/*
 * Keeps booster stock in the saved boosters record and answers questions about when a booster is
 * introduced. Load binds the config, the progress service and the record, then repairs and
 * completes the stock; it must run before the other methods. Later count changes go through
 * SetCount, which clamps, writes the record, notifies it and dispatches a message. Introductions
 * rest on one saved number, the last level whose unlock was seen.
 */
#include "economy/boosters/BoostersService.h"

#include "economy/app/SaturatingCount.h"
#include "economy/boosters/SaveDataBoosters.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <stdexcept>

void BoostersService::Load(SaveLoadService& saves, const EconomicsConfig& config,
                           const ProgressLevelService& progress) {
    _config = &config;
    _progress = &progress;
    _cachedSaveModelBoosters = saves.GetSaveModel<SaveModelBoosters>();
    if (!_cachedSaveModelBoosters)
        throw std::logic_error("BoostersService: the boosters record is not loaded");
    ClampSavedCounts();
    TryFillBoostersFromConfig();
}

// With the record gone, counts read as 0, changes are dropped and no unlock counts as seen.
void BoostersService::UnLoad() { _cachedSaveModelBoosters = nullptr; }

void BoostersService::ClampSavedCounts() {
    bool clamped = false;
    // Walks the saved map and not the config, so ids that are no longer configured are repaired
    // too.
    for (auto& [id, count] : _cachedSaveModelBoosters->Data().Boosters) {
        if (count >= 0) continue;
        pr::Log::Warning(fmt::format("BoostersService: saved count {} of \"{}\" read as 0", count, id));
        count = 0;
        clamped = true;
    }
    if (clamped) _cachedSaveModelBoosters->OnValueChangedInvoke();
}

void BoostersService::TryFillBoostersFromConfig() {
    SaveIntMap& stock = _cachedSaveModelBoosters->Data().Boosters;
    bool added = false;
    for (const BoosterEntryConfig& entry : BoostersList()) {
        // An entry with a count of 0 still counts as present, so a booster that was used up does
        // not get its InitialCount again at the next start.
        if (stock.find(entry.BoosterId) != stock.end()) continue;
        stock[entry.BoosterId] = SaturatingCount(entry.InitialCount);
        added = true;
    }
    if (added) _cachedSaveModelBoosters->OnValueChangedInvoke();
}

std::int32_t BoostersService::GetBoosterCount(const std::string& boosterId) const {
    if (!_cachedSaveModelBoosters) return 0;
    const SaveIntMap& stock = _cachedSaveModelBoosters->Data().Boosters;
    auto found = stock.find(boosterId);
    return found == stock.end() ? 0 : found->second;
}

std::int32_t BoostersService::AddBooster(const std::string& boosterId, std::uint32_t value) {
    const std::int32_t before = GetBoosterCount(boosterId);
    if (!GetBoosterConfig(boosterId)) {
        pr::Log::Warning(
            fmt::format("BoostersService: no booster \"{}\" is configured; nothing added", boosterId));
        return before;
    }
    // Summed in 64 bits, so 2147483647 plus 5 reaches SetCount intact and is saved as 2147483647.
    SetCount(boosterId, std::int64_t{before} + value);
    return before;
}

void BoostersService::RemoveBooster(const std::string& boosterId, std::uint32_t value) {
    if (!GetBoosterConfig(boosterId)) return;
    // The widening matters: 2 minus 5 gives -3, which is saved as 0. In 32 bits the unsigned
    // operand would wrap the result to 4294967293, which would clamp to the maximum.
    SetCount(boosterId, std::int64_t{GetBoosterCount(boosterId)} - value);
}

void BoostersService::SetCount(const std::string& boosterId, std::int64_t count) {
    if (!_cachedSaveModelBoosters) return;
    const std::int32_t saved = SaturatingCount(count);
    _cachedSaveModelBoosters->Data().Boosters[boosterId] = saved;
    _cachedSaveModelBoosters->OnValueChangedInvoke();
    MessageBoosterCountUpdated updated;
    updated.BoosterId = boosterId;
    updated.Count = saved;
    // Sent last, so a listener that asks for the count already gets the saved value.
    MessageExt::DispatchMessage(updated);
}

const BoosterEntryConfig* BoostersService::GetBoosterConfig(const std::string& boosterId) const {
    for (const BoosterEntryConfig& entry : BoostersList())
        if (entry.BoosterId == boosterId) return &entry;
    return nullptr;
}

bool BoostersService::IsBoosterAvailable(const BoosterEntryConfig& entry) const {
    return _progress->LevelNumber() >= entry.AvailableFromLevelNumber;
}

bool BoostersService::HasSeenBoosterUnlock(std::int32_t levelNumber) const {
    // Compares with the highest level marked last: after 7 was saved, levels up to 7 count as seen
    // and 8 does not.
    return _cachedSaveModelBoosters &&
           _cachedSaveModelBoosters->Data().LastSeenBoosterUnlockOnLevelNumber.Value() >= levelNumber;
}

// Leaves `boosterId` untouched when it answers false.
bool BoostersService::TryGetUnlockedBooster(std::int32_t levelNumber, std::string& boosterId) const {
    if (HasSeenBoosterUnlock(levelNumber)) return false;
    for (const BoosterEntryConfig& entry : BoostersList()) {
        if (entry.AvailableFromLevelNumber != levelNumber) continue;
        boosterId = entry.BoosterId;
        return true;
    }
    return false;
}

void BoostersService::SetLastSeenBoosterUnlockOnLevelNumber(std::int32_t levelNumber,
                                                            const std::string& boosterId) {
    if (!_cachedSaveModelBoosters) return;
    _cachedSaveModelBoosters->Data().LastSeenBoosterUnlockOnLevelNumber.SetValue(levelNumber);
    // Raised after the write, so handlers calling HasSeenBoosterUnlock see the new level.
    EventLastSeenBoosterUnlockOnLevelNumberUpdated.Invoke(boosterId);
}

bool BoostersService::IsWaitingOnStartForAvailability(const BoosterEntryConfig& entry) const {
    const std::int32_t level = _progress->LevelNumber();
    // Holds on the unlock level alone: for a booster available from level 5 it can be true on 5,
    // but not on 6, even if the introduction was never seen.
    return entry.IsWaitForAvailabilityMessageOnLevel && level == entry.AvailableFromLevelNumber &&
           !HasSeenBoosterUnlock(level);
}
