/*
 * Carries the active location, its filled cost and the wallet through a hold. SpendCurrencyBegin
 * copies the saved amounts into members, OnFilledLocationCost changes those copies, and CommitHold
 * writes them back when SpendCurrencyEnd runs or a building's reward is due. A rewarded building
 * locks the end of the hold until its popup time has passed, then the flow ends the hold itself.
 * Load must come first, since it sets the config, record and wallet pointers that the other
 * methods use.
 */
#include "meta/locations/MetaLocationsService.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/app/SaturatingCount.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/save/SaveLoadService.h"
#include "foundation/ui/UI.h"
#include "meta/locations/MetaCurrencyService.h"
#include "meta/locations/MetaLocationsUtility.h"
#include "meta/locations/SaveDataMetaLocations.h"
#include "meta/rewards/AcquireSingleRewardPopupContext.h"
#include "platform/log/Log.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

// Covers destruction without a prior UnLoad; after one, this call just sets the flag again.
MetaLocationsService::~MetaLocationsService() { UnLoad(); }

void MetaLocationsService::Load() {
    EconomicsApp* app = ResolveService<EconomicsApp>();
    _config = &app->Config();
    app->Config().MetaLocations.Setup();
    _cachedSaveModel = ResolveService<SaveLoadService>()->GetSaveModel<SaveModelMetaLocations>();
    // Thrown before the subscription and the registration, so a failed Load leaves neither behind.
    if (!_cachedSaveModel)
        throw std::logic_error("MetaLocationsService: the meta-locations record is not loaded");
    _cachedProgressLevelService = ResolveService<ProgressLevelService>();
    _cachedCurrencyService = ResolveService<MetaCurrencyService>();
    _cachedAnalyticsService =
        IsServiceRegistered<AnalyticsWrapperService>() ? ResolveService<AnalyticsWrapperService>() : nullptr;
    *_unloaded = false;

    SaveDataMetaLocations& data = _cachedSaveModel->Data();
    const std::int32_t savedIndex = data.ActiveLocationIndex.Value();
    // The inner max keeps the bounds in order for an empty list, where Count() - 1 is -1;
    // std::clamp is undefined when the low bound exceeds the high one. With 3 locations a saved 7
    // becomes 2.
    const std::int32_t index =
        std::clamp(savedIndex, 0, std::max(0, Config().LocationListConfig.Count() - 1));
    if (index != savedIndex) {
        pr::Log::Warning(
            fmt::format("MetaLocationsService: saved location {} read as {}", savedIndex, index));
        data.ActiveLocationIndex.SetValue(index);
    }
    const MetaLocationEntryConfig* active = Config().GetLocationConfig(index);
    const std::int32_t savedFilled = data.ActiveFilledCost.Value();
    // Limited by the corrected location, so the index has to be settled first: 130 saved for a
    // location of cost 100 becomes 100. Without a location it becomes 0.
    const std::int32_t filled = std::clamp(savedFilled, 0, active ? active->TotalCost : 0);
    if (filled != savedFilled) {
        pr::Log::Warning(
            fmt::format("MetaLocationsService: saved filled cost {} read as {}", savedFilled, filled));
        data.ActiveFilledCost.SetValue(filled);
    }
    _currentLocationIndex = index;
    _currentActiveFilledCost = filled;

    _cachedCurrencyService->EventMetaCurrencyUpdated.Add(
        {this, &MetaLocationsService::OnMetaCurrencyUpdated});
    RegisterService<MetaLocationsService>(this);
    _isLoaded = true;
}

void MetaLocationsService::UnLoad() {
    *_unloaded = true;
    // The flag above is raised before this exit, while the rest runs once per successful Load.
    if (!_isLoaded) return;
    _isLoaded = false;
    UnRegisterService<MetaLocationsService>();
    // The bootstrap, an earlier child, unloads first: the wallet is touched only while it is still
    // the registered one.
    if (_cachedCurrencyService && IsServiceRegistered<MetaCurrencyService>() &&
        ResolveService<MetaCurrencyService>() == _cachedCurrencyService)
        _cachedCurrencyService->EventMetaCurrencyUpdated.Remove(
            {this, &MetaLocationsService::OnMetaCurrencyUpdated});
    _cachedCurrencyService = nullptr;
    _cachedAnalyticsService = nullptr;
    _cachedSaveModel = nullptr;
    // A hold still open is dropped without a commit, so the record keeps the amounts last written.
    _isHolding = false;
}

std::string MetaLocationsService::GetCurrentLocationId() const {
    const MetaLocationEntryConfig* entry =
        _config ? Config().GetLocationConfig(_currentLocationIndex) : nullptr;
    return entry ? entry->LocationId() : std::string();
}

void MetaLocationsService::SetLocationAsActive(std::int32_t locationIndex, std::int32_t filledCost,
                                               bool /*isLocationUnlockedFromContinue*/) {
    if (!_cachedSaveModel) return;
    bool isMaxIndex = false;
    bool isPastTheEnd = false;
    Config().ClampIndex(locationIndex, isMaxIndex, isPastTheEnd);
    if (isPastTheEnd) {
        pr::Log::Warning(fmt::format("MetaLocationsService: no location {} to make active", locationIndex));
        return;
    }
    SaveDataMetaLocations& data = _cachedSaveModel->Data();
    data.ActiveLocationIndex.SetValue(locationIndex);
    // Lies below the first building index, so TrySeeLastBuildingToComplete can announce building 0
    // of the new location.
    data.LastSeenBuildingIndexToComplete.SetValue(-1);
    // Not null here: a negative index was clamped to 0 and an index past the end has returned.
    const std::int32_t totalCost = Config().GetLocationConfig(locationIndex)->TotalCost;
    const std::int32_t filled = std::clamp(filledCost, 0, totalCost);
    data.ActiveFilledCost.SetValue(filled);
    _currentActiveFilledCost = filled;
    _currentLocationIndex = locationIndex;
    // Lets the next hold report one build press for this location.
    _isSendToAnalyticsSpendCurrencyBegin = true;
}

// On the last location the new index equals the count, so SetLocationAsActive refuses it and the
// location stays active.
void MetaLocationsService::UnlockNextLocation() { SetLocationAsActive(_currentLocationIndex + 1, 0, true); }

void MetaLocationsService::DebugSetLocationAsAlmostCompleted(std::int32_t index) {
    const MetaLocationEntryConfig* entry = Config().GetLocationConfig(index);
    if (!entry) return;
    SetLocationAsActive(index, MetaLocationsUtility::RoundToInt(static_cast<float>(entry->TotalCost) * 0.9f),
                        false);
}

bool MetaLocationsService::IsShowTutorialOnEnter() const {
    return _cachedSaveModel && !_cachedSaveModel->Data().HasSpentCurrencyInMeta.Value();
}

bool MetaLocationsService::IsMetaLocationsBlockedByCurrentLevelNumber(std::int32_t& requiredLevel) const {
    // Written whether or not the map is blocked. With 5 required, level 4 is blocked and level 5
    // is not.
    requiredLevel = Config().MetaUnlocksFromLevelNumber;
    return _cachedProgressLevelService && _cachedProgressLevelService->LevelNumber() < requiredLevel;
}

bool MetaLocationsService::CanShowNotificator(std::int32_t& notificatorValue,
                                              std::int32_t& lastBuildingIndexThatCanBeCompleted) const {
    notificatorValue = 0;
    lastBuildingIndexThatCanBeCompleted = -1;
    if (!_cachedSaveModel) return false;
    std::int32_t requiredLevel = 0;
    if (IsMetaLocationsBlockedByCurrentLevelNumber(requiredLevel)) return false;
    // Reads the record, not the copies of a hold, so during a hold the answer follows the last
    // commit.
    const SaveDataMetaLocations& data = _cachedSaveModel->Data();
    if (data.MetaCurrency.Value() < Config().MinCurrencyCountToShowNotificator) return false;
    return Config().CanSpendCurrencyToBuild(data.MetaCurrency.Value(), data.ActiveLocationIndex.Value(),
                                            data.ActiveFilledCost.Value(), notificatorValue,
                                            lastBuildingIndexThatCanBeCompleted);
}

bool MetaLocationsService::TrySeeLastBuildingToComplete(std::int32_t lastBuildingIndexThatCanBeCompleted) {
    if (!_cachedSaveModel) return false;
    ReactivePropertyInt& lastSeen = _cachedSaveModel->Data().LastSeenBuildingIndexToComplete;
    // With 1 saved, index 2 returns true and is saved, so a second call with 2 returns false.
    if (lastSeen.Value() >= lastBuildingIndexThatCanBeCompleted) return false;
    lastSeen.SetValue(lastBuildingIndexThatCanBeCompleted);
    return true;
}

void MetaLocationsService::SpendCurrencyBegin() {
    if (!_cachedSaveModel || _cachedCurrencyService->MetaCurrency() <= 0) return;
    SaveDataMetaLocations& data = _cachedSaveModel->Data();
    // The hold works on copies; its increments reach the wallet at the next commit, not one by
    // one.
    _cachedCurrencyCount = _cachedCurrencyService->MetaCurrency();
    _currentActiveFilledCost = data.ActiveFilledCost.Value();
    _isHolding = true;
    EventSpendCurrencyBegin.Invoke();
    data.HasSpentCurrencyInMeta.SetValue(true);
    if (_isSendToAnalyticsSpendCurrencyBegin && _cachedAnalyticsService)
        _cachedAnalyticsService->MetaLocationsPressBuild(GetCurrentLocationId());
    _isSendToAnalyticsSpendCurrencyBegin = false;
}

void MetaLocationsService::OnFilledLocationCost(std::int32_t increment, std::int32_t buildingIndex,
                                                bool isBuildingCompleted, bool isLocationCompleted) {
    // Fill steps that arrive after the hold ended are ignored, so they cannot change amounts
    // already committed.
    if (!_isHolding) return;
    // Negated in 64 bits, since the lowest 32-bit value has no 32-bit opposite. From 100, an
    // increment of 30 leaves 70 while the filled cost rises by 30.
    _cachedCurrencyCount = SaturatingCount(SaturatingSum(_cachedCurrencyCount, -std::int64_t{increment}));
    EventCurrencyCountUpdated.Invoke(_cachedCurrencyCount);
    _currentActiveFilledCost = SaturatingCount(SaturatingSum(_currentActiveFilledCost, increment));
    // The flow gets its own share of the flag, so it can test it even after this object is gone.
    if (isBuildingCompleted || isLocationCompleted)
        pr::Forget(HandleCompletedBuildingOrLocation(this, _unloaded, buildingIndex, isBuildingCompleted,
                                                     isLocationCompleted),
                   pr::Ref<pr::SceneObject>(this));
}

void MetaLocationsService::CommitHold() {
    if (!_cachedSaveModel) return;
    // The filled cost goes first: a hold cut short between the two writes loses currency on the
    // player's side, never buildings paid for twice.
    ReactivePropertyInt& filled = _cachedSaveModel->Data().ActiveFilledCost;
    // Both copies are totals, not differences, so a second commit in the same hold cannot charge
    // twice, and equal values are not rewritten.
    if (filled.Value() != _currentActiveFilledCost) filled.SetValue(_currentActiveFilledCost);
    if (_cachedCurrencyService->MetaCurrency() != _cachedCurrencyCount)
        _cachedCurrencyService->SetMetaCurrency(_cachedCurrencyCount);
}

void MetaLocationsService::SpendCurrencyEnd() {
    if (_isSpendCurrencyEndLocked || !_isHolding) return;
    // Closed before the commit, whose wallet write raises an event: a listener that calls back
    // finds no open hold.
    _isHolding = false;
    CommitHold();
    EventSpendCurrencyEnd.Invoke();
}

bool MetaLocationsService::TryShowReward(const RewardConfig& reward) {
    UI* ui = UI::Instance();
    if (!ui) return false;
    AcquireSingleRewardPopupContext context;
    context.DelayToShowInSec = RewardPopupDelayToShowInSec;
    context.Reward = reward;
    context.ActionAcquireReward = [reward] { reward.Acquire(RewardAnalyticsPlacement); };
    ui->OpenPopup(AcquireSingleRewardPopupContext::PopupId, context);
    // False makes the caller grant the reward itself; true leaves the grant to the popup's action.
    return ui->IsPopupShown(AcquireSingleRewardPopupContext::PopupId);
}

// A building with a listed reward commits, shows it and waits; one without leaves the hold
// running. A completed location ends the hold and is reported, after the reward if there is one.
pr::Task<void> MetaLocationsService::HandleCompletedBuildingOrLocation(MetaLocationsService* service,
                                                                       std::shared_ptr<const bool> unloaded,
                                                                       std::int32_t buildingIndex,
                                                                       bool isBuildingCompleted,
                                                                       bool isLocationCompleted) {
    RewardConfig reward;
    const MetaLocationEntryConfig* entry =
        service->Config().GetLocationConfig(service->_currentLocationIndex);
    if (isBuildingCompleted && entry && entry->TryGetProgressReward(buildingIndex, reward)) {
        // What was poured in and taken is saved before anything is granted, so a reward is never
        // granted for currency that a later start would still find in the wallet.
        service->CommitHold();
        // Keeps a lifted finger from ending the hold during the wait; the flow ends it afterwards.
        service->_isSpendCurrencyEndLocked = true;
        if (!TryShowReward(reward)) {
            pr::Log::Warning(
                "MetaLocationsService: the reward popup could not be shown; the reward is granted "
                "without it");
            reward.Acquire(RewardAnalyticsPlacement);
        }
        co_await pr::Delay(RewardPopupDurationInMilliSec);
        // Must precede any use of the service after the wait: the object may be destroyed by then,
        // while the shared flag is still alive.
        if (*unloaded) co_return;
        if (UI* ui = UI::Instance()) ui->ClosePopup(AcquireSingleRewardPopupContext::PopupId);
        // Unlocked first, or SpendCurrencyEnd would return without ending the hold. A completed
        // location skips the call here and ends its hold below.
        service->_isSpendCurrencyEndLocked = false;
        if (!isLocationCompleted) service->SpendCurrencyEnd();
    }
    if (!isLocationCompleted) co_return;
    service->SpendCurrencyEnd();
    if (service->_cachedAnalyticsService)
        service->_cachedAnalyticsService->MetaLocationCompleted(service->GetCurrentLocationId());
}

// Passes saved wallet changes on through the event that also carries the running count of a hold,
// so one subscription covers both.
void MetaLocationsService::OnMetaCurrencyUpdated(std::int32_t value) {
    EventCurrencyCountUpdated.Invoke(value);
}
