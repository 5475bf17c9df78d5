/*
 * Keeps the coin count in the saved record and holds no copy of its own, so reads and writes go
 * through the model that `Load` finds. Adding and spending both end in `SetCoins`, and the
 * resulting change of the reactive value raises `EventCoinsUpdated`. Before `Load` and after
 * `UnLoad` the count reads as 0 and writes are dropped.
 */
#include "economy/coins/CoinsService.h"

#include "economy/app/SaturatingCount.h"
#include "economy/coins/SaveDataCoins.h"
#include "foundation/save/SaveLoadService.h"
#include "foundation/ui/UI.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {
constexpr const char* StorePopupId = "StorePopup";
}

void CoinsService::Load(SaveLoadService& saves, const EconomicsConfig& config) {
    _cachedSaveModelCoins = saves.GetSaveModel<SaveModelCoins>();
    if (!_cachedSaveModelCoins) throw std::logic_error("CoinsService: the coins record is not loaded");
    ReactivePropertyInt& coins = _cachedSaveModelCoins->Data().Coins;
    // -1 marks a first start, so it is tested before the other negatives: -1 becomes the initial
    // count, -7 becomes 0.
    if (coins.Value() == -1) {
        coins.SetValue(SaturatingCount(config.Coins.InitialCoinsCount));
    } else if (coins.Value() < 0) {
        pr::Log::Warning(fmt::format("CoinsService: saved coins {} read as 0", coins.Value()));
        coins.SetValue(0);
    }
    // Subscribed last, so the corrections above do not raise `EventCoinsUpdated`.
    coins.ValueChanged.Add({this, &CoinsService::OnCoinsChanged});
}

void CoinsService::UnLoad() {
    if (_cachedSaveModelCoins)
        _cachedSaveModelCoins->Data().Coins.ValueChanged.Remove({this, &CoinsService::OnCoinsChanged});
    _cachedSaveModelCoins = nullptr;
}

std::int32_t CoinsService::Coins() const {
    return _cachedSaveModelCoins ? _cachedSaveModelCoins->Data().Coins.Value() : 0;
}

void CoinsService::SetCoins(std::int64_t value) {
    if (_cachedSaveModelCoins) _cachedSaveModelCoins->Data().Coins.SetValue(SaturatingCount(value));
}

std::int32_t CoinsService::AddCoins(std::int64_t value) {
    const std::int32_t before = Coins();
    SetCoins(SaturatingSum(before, value));
    return before;
}

bool CoinsService::TrySpendCoins(std::int64_t value, std::int32_t& coinsBeforeSpend,
                                 bool isOpenStoreIfNotEnough) {
    coinsBeforeSpend = Coins();
    // A negative price would pass the test below and add coins: 50 - (-10) is 60.
    if (value < 0) {
        pr::Log::Error(fmt::format("CoinsService: refused to spend a negative price {}", value));
        return false;
    }
    // The difference is taken in 64 bits, so a huge price cannot wrap; 50 coins against a price of
    // 80 give -30 and nothing is taken.
    if (coinsBeforeSpend - value >= 0) {
        SetCoins(coinsBeforeSpend - value);
        return true;
    }
    if (isOpenStoreIfNotEnough) {
        if (UI* ui = UI::Instance()) ui->OpenPopup(StorePopupId, {});
    }
    return false;
}

void CoinsService::OnCoinsChanged() { EventCoinsUpdated.Invoke(Coins()); }
