/*
 * Keeps the count of lives in the saved record and couples each grant or loss to the refill timer.
 * Changes pass through `SetLives`, which clamps them and, through the reactive value, raises
 * `EventLivesUpdated`. The timer calls back into `AddLives` when a refill is due, so the two
 * objects work on the same record. `AsyncCheckLives` is the gate before a level: it can wait over
 * many frames for a popup to close, and `UnLoad` ends that wait through a shared flag.
 */
#include "economy/lives/LivesService.h"

#include "economy/app/IVirtualCurrencyReports.h"
#include "economy/app/SaturatingCount.h"
#include "economy/lives/OutOfLivesPopupContext.h"
#include "economy/lives/SaveDataLives.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/save/SaveLoadService.h"
#include "foundation/ui/UI.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <fmt/format.h>

#include <stdexcept>

LivesService::~LivesService() { UnLoad(); }

void LivesService::Load(const IDateTimeService& clock, IVirtualCurrencyReports* reports,
                        SaveLoadService& saves, const EconomicsConfig& config) {
    _config = &config;
    _reports = reports;
    _cachedSaveModelLives = saves.GetSaveModel<SaveModelLives>();
    if (!_cachedSaveModelLives) throw std::logic_error("LivesService: the lives record is not loaded");
    *_unloaded = false;
    ReactivePropertyInt& lives = _cachedSaveModelLives->Data().Lives;
    // Subscribed before the count is corrected, so listeners also hear of the initial or clamped
    // value.
    lives.ValueChanged.Add({this, &LivesService::OnLivesChanged});
    if (lives.Value() == -1) {
        SetLives(Config().InitialLivesCount);
    } else if (lives.Value() < 0 || lives.Value() > Config().MaxLivesCount) {
        pr::Log::Warning(fmt::format("LivesService: saved lives {} read as {}", lives.Value(),
                                     SaturatingCount(lives.Value(), Config().MaxLivesCount)));
        // `SetLives` does the clamping: with a maximum of 5, a saved 9 becomes 5 and a saved -3
        // becomes 0.
        SetLives(lives.Value());
    }
    // The pointer is stored before `Initialize` runs, because the first refill pass may call back
    // into `AddLives`, which reaches the timer through `_livesTimer`.
    _livesTimer = std::make_unique<LivesTimer>();
    _livesTimer->Initialize(*this, clock, reports, *_cachedSaveModelLives, config);
    MessageExt::RegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::RegisterHandler<MessageGameLevelRestartCompleted>(*this);
    MessageExt::RegisterHandler<MessageGamePerformedFirstActionOnLevel>(*this);
    _isRegistered = true;
}

// May run twice, since the destructor calls it too; the null checks and `_isRegistered` make the
// second run do nothing. The handler is removed while the model pointer is still held.
void LivesService::UnLoad() {
    *_unloaded = true;
    if (_livesTimer) _livesTimer->Cancel();
    if (_cachedSaveModelLives)
        _cachedSaveModelLives->Data().Lives.ValueChanged.Remove({this, &LivesService::OnLivesChanged});
    _cachedSaveModelLives = nullptr;
    if (UI* ui = UI::Instance()) ui->OnPopupClosed.Remove({this, &LivesService::OnPopupClosed});
    if (!_isRegistered) return;
    MessageExt::UnRegisterHandler<MessageGameLevelLoadCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelRestartCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageGamePerformedFirstActionOnLevel>(*this);
    _isRegistered = false;
}

std::int32_t LivesService::Lives() const {
    return _cachedSaveModelLives ? _cachedSaveModelLives->Data().Lives.Value() : 0;
}

void LivesService::SetLives(std::int64_t value) {
    if (_cachedSaveModelLives)
        _cachedSaveModelLives->Data().Lives.SetValue(SaturatingCount(value, Config().MaxLivesCount));
}

// The refill is cancelled only when the new count reaches the maximum; below it, the running
// refill keeps its due time.
std::int32_t LivesService::AddLives(std::int64_t value) {
    const std::int32_t before = Lives();
    SetLives(SaturatingSum(before, value));
    if (_livesTimer) {
        _livesTimer->TryCancelRefillTimer();
        _livesTimer->EventRefillToMaxStateUpdated.Invoke();
    }
    return before;
}

// A value of 0 or less takes nothing. Losing a life starts a refill only when none runs: going
// from 5 to 4 starts one, going on to 3 leaves its due time as it was.
void LivesService::RemoveLives(std::int64_t value) {
    SetLives(SaturatingSum(Lives(), value > 0 ? -value : 0));
    if (_livesTimer) {
        _livesTimer->TryStartRefillTimer(0);
        _livesTimer->EventRefillToMaxStateUpdated.Invoke();
    }
}

void LivesService::CheckInfinityOrRemoveLives(std::uint32_t value, std::string_view analyticsPlacement) {
    if (_livesTimer && _livesTimer->IsInfinityActive()) return;
    const std::int32_t before = Lives();
    RemoveLives(value);
    // Measured from the count, not from `value`: asking for 3 with 1 life left reports 1, and with
    // none left nothing is reported.
    const std::int32_t taken = before - Lives();
    if (taken > 0 && _reports)
        _reports->SpendVirtualCurrency("lives", analyticsPlacement, before, taken, false);
}

bool LivesService::CanRemoveLivesByFirstActionOnLevel() const {
    return !Config().IsWaitForFirstActionOnLevel || _isFirstActionOnLevelPerformed;
}

bool LivesService::IsMaxCount() const { return Lives() >= Config().MaxLivesCount; }

// Looks at the count alone; a caller for whom infinite lives matter tests them separately, as
// `CheckLivesFlow` does.
bool LivesService::CheckLives(bool isShowPopupIfNoLives) {
    if (Lives() > 0) return true;
    if (!isShowPopupIfNoLives) return false;
    if (UI* ui = UI::Instance()) {
        OutOfLivesPopupContext context;
        context.RefillCostInCoins = Config().RefillCostInCoins;
        context.RefillLivesPerAds = Config().RefillLivesPerAds;
        ui->OpenPopup(OutOfLivesPopupId, context);
    }
    return false;
}

pr::Task<bool> LivesService::AsyncCheckLives() { return CheckLivesFlow(this, _unloaded); }

// Static, with its own share of the flag, so the flag can still be read after the service is
// destroyed.
pr::Task<bool> LivesService::CheckLivesFlow(LivesService* service, std::shared_ptr<const bool> unloaded) {
    if (service->_livesTimer->IsInfinityActive() || service->CheckLives(false)) co_return true;
    UI* ui = UI::Instance();
    if (!ui) {
        pr::Log::Error("LivesService: no interface to offer lives in; the level does not start");
        co_return false;
    }
    // The flag is reset and the handler added before the popup opens, so an earlier closing does
    // not count and an early one is not missed.
    service->_isOutOfLivesPopupClosed = false;
    ui->OnPopupClosed.Add({service, &LivesService::OnPopupClosed});
    service->CheckLives(true);
    // The wait is on the player, so it has no bound; but a popup that never opened, or that went
    // away without closing, can never answer.
    bool isPopupGone = !ui->IsPopupShown(OutOfLivesPopupId);
    if (isPopupGone)
        pr::Log::Error(fmt::format("LivesService: \"{}\" could not be opened; the level does not start",
                                   OutOfLivesPopupId));
    while (!isPopupGone && !*unloaded && !service->_isOutOfLivesPopupClosed) {
        co_await pr::NextFrame();
        UI* current = UI::Instance();
        // A popup that closed normally is no longer shown either, so the closed flag is tested
        // first; otherwise each regular closing would count as a popup that went away and answer
        // false.
        isPopupGone =
            !current || (!service->_isOutOfLivesPopupClosed && !current->IsPopupShown(OutOfLivesPopupId));
    }
    // `UnLoad` has already removed the popup handler, so nothing is left to undo here.
    if (*unloaded) co_return false;
    if (UI* current = UI::Instance()) current->OnPopupClosed.Remove({service, &LivesService::OnPopupClosed});
    if (isPopupGone) co_return false;
    // Closing does not tell whether the player got anything, so the lives are looked at again.
    co_return service->_livesTimer->IsInfinityActive() || service->Lives() > 0;
}

void LivesService::OnPopupClosed(const std::string& popupId) {
    if (popupId == OutOfLivesPopupId) _isOutOfLivesPopupClosed = true;
}

void LivesService::OnLivesChanged() { EventLivesUpdated.Invoke(Lives()); }

void LivesService::Handle(MessageGameLevelLoadCompleted) { _isFirstActionOnLevelPerformed = false; }
void LivesService::Handle(MessageGameLevelRestartCompleted) { _isFirstActionOnLevelPerformed = false; }
void LivesService::Handle(MessageGamePerformedFirstActionOnLevel) { _isFirstActionOnLevelPerformed = true; }
