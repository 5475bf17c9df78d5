#include "app/DevInLevelEconomy.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/ui/UI.h"
#include "gameplay/boosters/BoosterId.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/hud/UIGameScreen.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace {

BoosterEntryConfig Booster(std::string_view id, std::string_view icon) {
    BoosterEntryConfig config;
    config.BoosterId = std::string(id);
    config.InitialCount = DevInLevelEconomy::StartingStock;
    config.AvailableFromLevelNumber = DevInLevelEconomy::FirstBoosterLevel;
    config.IconSmall = std::string(icon);
    config.IconBig = std::string(icon);
    config.IconStore = std::string(icon);
    return config;
}

void OpenGameScreen(const std::any& context) {
    if (UI* ui = UI::Instance()) ui->OpenScreen(UIGameScreen::ScreenId, context);
}

} // namespace

DevInLevelEconomy::DevInLevelEconomy(SaveModelBoosters* saves, std::function<std::int32_t()> levelNumber)
    : _boosters{Booster(BoosterId::BoosterCut, GameScreenSprites::Scissors),
                Booster(BoosterId::BoosterShuffle, GameScreenSprites::Fan),
                Booster(BoosterId::BoosterFreezeTime, GameScreenSprites::Snowflake)},
      _saves(saves), _levelNumber(std::move(levelNumber)) {
    FillFirstStock();
    MessageExt::RegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::RegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::RegisterHandler<MessageGameLevelRestartCompleted>(*this);
}

DevInLevelEconomy::~DevInLevelEconomy() {
    MessageExt::UnRegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelRestartCompleted>(*this);
}

void DevInLevelEconomy::FillFirstStock() {
    SaveIntMap& stock = Stock();
    bool added = false;
    for (const BoosterEntryConfig& booster : _boosters) {
        if (stock.find(booster.BoosterId) != stock.end()) continue;
        stock[booster.BoosterId] = booster.InitialCount;
        added = true;
    }
    if (added && _saves) _saves->OnValueChangedInvoke();
}

bool DevInLevelEconomy::IsBoosterAvailable(const BoosterEntryConfig& config) const {
    return LevelNumber() >= config.AvailableFromLevelNumber;
}

std::int32_t DevInLevelEconomy::GetBoosterCount(const std::string& boosterId) const {
    const SaveIntMap& stock = Stock();
    auto found = stock.find(boosterId);
    return found == stock.end() ? 0 : found->second;
}

void DevInLevelEconomy::SetCount(const std::string& boosterId, std::int32_t count) {
    Stock()[boosterId] = count;
    if (_saves) _saves->OnValueChangedInvoke();
    MessageBoosterCountUpdated updated;
    updated.BoosterId = boosterId;
    updated.Count = count;
    MessageExt::DispatchMessage(updated);
}

void DevInLevelEconomy::RequestUseBooster(const std::string& boosterId) {
    if (GetBoosterCount(boosterId) <= 0) return;
    MessageUseBoosterRequest request;
    request.BoosterId = boosterId;
    MessageExt::DispatchMessage(request);
}

void DevInLevelEconomy::RequestAcquireBooster(const std::string& boosterId) {
    pr::Log::Warning(fmt::format("No more \"{}\" boosters: buying them comes with the store", boosterId));
}

void DevInLevelEconomy::Handle(MessageUseBoosterResponse& message) {
    if (!message.IsUsed) return;
    const std::int32_t count = GetBoosterCount(message.BoosterId);
    if (count <= 0) {
        pr::Log::Error(
            fmt::format("A \"{}\" booster was used without stock; nothing is taken", message.BoosterId));
        return;
    }
    SetCount(message.BoosterId, count - 1);
}

void DevInLevelEconomy::Handle(MessageGameLevelLoadCompleted message) {
    OpenGameScreen(message.UIContextGameScreen);
}

void DevInLevelEconomy::Handle(MessageGameLevelRestartCompleted message) {
    OpenGameScreen(message.UIContextGameScreen);
}
