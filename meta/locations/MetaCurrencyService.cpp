/*
 * Works directly on the meta currency in the save record and keeps no balance of its own. Load
 * must come first: without a cached record the balance reads 0 and writes are dropped. Changes to
 * the record's value reach listeners through EventMetaCurrencyUpdated until UnLoad.
 */
#include "meta/locations/MetaCurrencyService.h"

#include "economy/app/SaturatingCount.h"
#include "foundation/save/SaveLoadService.h"
#include "meta/locations/SaveDataMetaLocations.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <stdexcept>

void MetaCurrencyService::Load(SaveLoadService& saves, const EconomicsConfig& config) {
    // Only the address is kept, so the config must outlive its use here.
    _config = &config;
    _cachedSaveModel = saves.GetSaveModel<SaveModelMetaLocations>();
    if (!_cachedSaveModel)
        throw std::logic_error("MetaCurrencyService: the meta-locations record is not loaded");
    ReactivePropertyInt& wallet = _cachedSaveModel->Data().MetaCurrency;
    if (wallet.Value() < 0) {
        pr::Log::Warning(
            fmt::format("MetaCurrencyService: saved meta currency {} read as 0", wallet.Value()));
        wallet.SetValue(0);
    }
    // Subscribed after the correction above, so resetting a negative balance does not raise this
    // service's event.
    wallet.ValueChanged.Add({this, &MetaCurrencyService::OnMetaCurrencyChanged});
}

void MetaCurrencyService::UnLoad() {
    if (_cachedSaveModel)
        _cachedSaveModel->Data().MetaCurrency.ValueChanged.Remove(
            {this, &MetaCurrencyService::OnMetaCurrencyChanged});
    _cachedSaveModel = nullptr;
}

std::int32_t MetaCurrencyService::MetaCurrency() const {
    return _cachedSaveModel ? _cachedSaveModel->Data().MetaCurrency.Value() : 0;
}

void MetaCurrencyService::SetMetaCurrency(std::int64_t value) {
    if (_cachedSaveModel) _cachedSaveModel->Data().MetaCurrency.SetValue(SaturatingCount(value));
}

void MetaCurrencyService::AddMetaCurrency(std::int64_t valueToAdd) {
    SetMetaCurrency(SaturatingSum(MetaCurrency(), valueToAdd));
}

void MetaCurrencyService::TryAddMetaCurrencyReward(std::int32_t completedLevelNumber) {
    if (!_config) return;
    const MetaLocationsConfig& meta = _config->MetaLocations;
    // The minimum level itself earns the reward: with a minimum of 5, level 4 adds nothing and
    // level 5 does.
    if (completedLevelNumber < meta.MinCompletedLevelNumberToAddCurrencyAfterWin) return;
    AddMetaCurrency(meta.GetCurrencyReward(completedLevelNumber));
}

void MetaCurrencyService::OnMetaCurrencyChanged() { EventMetaCurrencyUpdated.Invoke(MetaCurrency()); }
