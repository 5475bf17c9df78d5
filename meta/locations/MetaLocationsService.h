#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/ILoadableAppService.h"
#include "foundation/app/IService.h"
#include "foundation/app/IUnLoadableAppService.h"
#include "foundation/utilities/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>

class AnalyticsWrapperService;
class MetaCurrencyService;
class ProgressLevelService;
class SaveModelMetaLocations;

/// The rules of the meta map on a child of the application object: which location is active, what
/// is poured into it, which buildings the wallet can finish, and what a hold on the build area
/// spends. The hold is fed by the location view's fill events; the view itself lives elsewhere.
class MetaLocationsService final : public pr::Component,
                                   public IService,
                                   public ILoadableAppService,
                                   public IUnLoadableAppService {
public:
    /// How long a building's reward popup stays before the hold ends.
    static constexpr std::int64_t RewardPopupDurationInMilliSec = 3450;
    static constexpr float RewardPopupDelayToShowInSec = 1.25f;
    static constexpr const char* RewardAnalyticsPlacement = "meta_location_reward";

    ~MetaLocationsService() override;

    /// Splits the location costs, finds the record and the wallet, and registers itself.
    void Load() override;
    void UnLoad() override;

    std::int32_t CurrentLocationIndex() const { return _currentLocationIndex; }
    /// The shown location's analytics id: its title term in lower case.
    std::string GetCurrentLocationId() const;

    /// Makes a location active with `filledCost` poured in; an index past the list is refused, a
    /// negative one counts as 0. The announced building is forgotten.
    void SetLocationAsActive(std::int32_t locationIndex, std::int32_t filledCost,
                             bool isLocationUnlockedFromContinue);
    void UnlockNextLocation();
    void DebugSetLocationIndexAsActive(std::int32_t index) { SetLocationAsActive(index, 0, false); }
    void DebugSetLocationAsAlmostCompleted(std::int32_t index);

    bool IsShowTutorialOnEnter() const;
    bool IsMetaLocationsBlockedByCurrentLevelNumber(std::int32_t& requiredLevel) const;
    bool CanShowNotificator(std::int32_t& notificatorValue,
                            std::int32_t& lastBuildingIndexThatCanBeCompleted) const;
    /// True once for each newly affordable last building: saves the index when it is above the one
    /// announced before.
    bool TrySeeLastBuildingToComplete(std::int32_t lastBuildingIndexThatCanBeCompleted);

    /// The finger went down on the build area: nothing with an empty wallet.
    void SpendCurrencyBegin();
    /// The view poured `increment` into the shown location.
    void OnFilledLocationCost(std::int32_t increment, std::int32_t buildingIndex, bool isBuildingCompleted,
                              bool isLocationCompleted);
    /// The hold ends: the filled cost is saved first, then the wallet. Ignored while a reward shows.
    void SpendCurrencyEnd();
    bool IsHolding() const { return _isHolding; }
    bool IsSpendCurrencyEndLocked() const { return _isSpendCurrencyEndLocked; }

    Event<> EventSpendCurrencyBegin;
    Event<> EventSpendCurrencyEnd;
    Event<std::int32_t> EventCurrencyCountUpdated;

private:
    const MetaLocationsConfig& Config() const { return _config->MetaLocations; }
    /// Saves what the hold poured in and took so far.
    void CommitHold();
    void OnMetaCurrencyUpdated(std::int32_t value);
    static pr::Task<void> HandleCompletedBuildingOrLocation(MetaLocationsService* service,
                                                            std::shared_ptr<const bool> unloaded,
                                                            std::int32_t buildingIndex,
                                                            bool isBuildingCompleted,
                                                            bool isLocationCompleted);
    static bool TryShowReward(const RewardConfig& reward);

    const EconomicsConfig* _config = nullptr;
    SaveModelMetaLocations* _cachedSaveModel = nullptr;
    MetaCurrencyService* _cachedCurrencyService = nullptr;
    const ProgressLevelService* _cachedProgressLevelService = nullptr;
    AnalyticsWrapperService* _cachedAnalyticsService = nullptr;
    std::int32_t _cachedCurrencyCount = 0;
    std::int32_t _currentLocationIndex = 0;
    std::int32_t _currentActiveFilledCost = 0;
    bool _isSendToAnalyticsSpendCurrencyBegin = false;
    bool _isSpendCurrencyEndLocked = false;
    bool _isHolding = false;
    bool _isLoaded = false;
    /// Read by the reward flow, which ends once the service unloaded.
    std::shared_ptr<bool> _unloaded = std::make_shared<bool>(false);
};
