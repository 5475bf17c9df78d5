/*
 * Joins the in-level booster bar to the booster service through messages. Using a booster takes
 * two steps: a request goes out if there is stock, and stock falls only when a response says the
 * booster was used. The object listens from construction to destruction, and a finished level load
 * or restart makes it open the game screen.
 */
#include "app/DevInLevelEconomy.h"

#include "economy/boosters/BoostersService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/ui/UI.h"
#include "gameplay/hud/UIGameScreen.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace {

void OpenGameScreen(const std::any& context) {
    if (UI* ui = UI::Instance()) ui->OpenScreen(UIGameScreen::ScreenId, context);
}

} // namespace

DevInLevelEconomy::DevInLevelEconomy(std::function<std::int32_t()> levelNumber)
    : _levelNumber(std::move(levelNumber)) {
    MessageExt::RegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::RegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::RegisterHandler<MessageGameLevelRestartCompleted>(*this);
}

// Mirrors the constructor: a handler added there has to be removed here, because registration
// refers to this object.
DevInLevelEconomy::~DevInLevelEconomy() {
    MessageExt::UnRegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelRestartCompleted>(*this);
}

BoostersService* DevInLevelEconomy::Boosters() {
    // Looked up on each call and not kept, so a service registered later is picked up.
    return IsServiceRegistered<BoostersService>() ? ResolveService<BoostersService>() : nullptr;
}

const std::vector<BoosterEntryConfig>& DevInLevelEconomy::BoostersList() const {
    // Static because a reference is returned; an ordinary local list would be gone before the
    // caller read it.
    static const std::vector<BoosterEntryConfig> none;
    const BoostersService* boosters = Boosters();
    return boosters ? boosters->BoostersList() : none;
}

bool DevInLevelEconomy::IsBoosterAvailable(const BoosterEntryConfig& config) const {
    // A booster available from level 5 is refused at level 4 and allowed at 5.
    return LevelNumber() >= config.AvailableFromLevelNumber;
}

std::int32_t DevInLevelEconomy::GetBoosterCount(const std::string& boosterId) const {
    const BoostersService* boosters = Boosters();
    return boosters ? boosters->GetBoosterCount(boosterId) : 0;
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
    // Stock is read again because it may have changed since the request: a second used response
    // for the last booster finds 0 and stops at the error.
    const std::int32_t count = GetBoosterCount(message.BoosterId);
    if (count <= 0) {
        pr::Log::Error(
            fmt::format("A \"{}\" booster was used without stock; nothing is taken", message.BoosterId));
        return;
    }
    if (BoostersService* boosters = Boosters()) boosters->RemoveBooster(message.BoosterId, 1);
}

void DevInLevelEconomy::Handle(MessageGameLevelLoadCompleted message) {
    OpenGameScreen(message.UIContextGameScreen);
}

void DevInLevelEconomy::Handle(MessageGameLevelRestartCompleted message) {
    OpenGameScreen(message.UIContextGameScreen);
}
