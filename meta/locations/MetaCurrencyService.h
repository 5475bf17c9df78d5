#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"
#include "foundation/utilities/events/Event.h"

#include <cstdint>

class SaveLoadService;
class SaveModelMetaLocations;

/// The meta currency wallet, kept in the meta-locations record; it never goes below 0 and sums
/// saturate at the 32-bit maximum.
class MetaCurrencyService final : public IService {
public:
    MetaCurrencyService() = default;
    MetaCurrencyService(const MetaCurrencyService&) = delete;
    MetaCurrencyService& operator=(const MetaCurrencyService&) = delete;

    /// A negative saved wallet reads as 0. `saves` and `config` must outlive the service.
    void Load(SaveLoadService& saves, const EconomicsConfig& config);
    void UnLoad();

    std::int32_t MetaCurrency() const;
    void SetMetaCurrency(std::int64_t value);
    void AddMetaCurrency(std::int64_t valueToAdd);
    /// The meta currency a won level pays: nothing below the configured first paying level.
    void TryAddMetaCurrencyReward(std::int32_t completedLevelNumber);

    /// Raised with the new amount after the record was rewritten.
    Event<std::int32_t> EventMetaCurrencyUpdated;

private:
    void OnMetaCurrencyChanged();

    const EconomicsConfig* _config = nullptr;
    SaveModelMetaLocations* _cachedSaveModel = nullptr;
};
