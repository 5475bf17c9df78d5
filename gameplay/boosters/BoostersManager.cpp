/*
 * Creates boosters by id, feeds them touches and ticks, and passes their events on through its
 * own. _activeBoosters owns the running boosters, while the touch and tick lists hold weak
 * references. A completed booster leaves these lists but is remembered weakly, so a late
 * activation report still gets through and ReleaseBoosters can still detach it. Initialize must
 * come before ActivateBooster.
 */
#include "gameplay/boosters/BoostersManager.h"

#include "gameplay/boosters/BoosterId.h"
#include "gameplay/boosters/CutRopeBooster.h"
#include "gameplay/boosters/ShuffleBooster.h"
#include "gameplay/boosters/TimeFreezeBooster.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {
template <class T> void EraseListener(std::vector<std::weak_ptr<T>>& list, const void* booster) {
    // Casting to a void pointer gives the address of the complete object, so one booster matches
    // whichever of its interfaces the list holds. Expired entries are dropped on the way.
    std::erase_if(list, [booster](const std::weak_ptr<T>& entry) {
        std::shared_ptr<T> live = entry.lock();
        return !live || dynamic_cast<const void*>(live.get()) == booster;
    });
}

/// The listeners as they were when the call began, last registered first.
template <class T> std::vector<std::shared_ptr<T>> LastToFirst(const std::vector<std::weak_ptr<T>>& list) {
    // The strong copies keep listeners alive and the loop intact when a call makes a booster
    // complete and leave the list. Entries A, B, C come out as C, B, A.
    std::vector<std::shared_ptr<T>> live;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (std::shared_ptr<T> listener = entry->lock()) live.push_back(std::move(listener));
    return live;
}
} // namespace

void BoostersManager::Initialize(GameFieldManager& gameFieldManager,
                                 std::shared_ptr<SimpleTimer> levelTimer) {
    _gameFieldManager = pr::Ref<GameFieldManager>(gameFieldManager);
    _levelTimer = std::move(levelTimer);
}

void BoostersManager::ActivateBooster(const std::string& boosterId) {
    std::string id = BoosterId::ToLowerInvariant(boosterId);
    GameFieldManager* field = _gameFieldManager.Get();
    bool isKnown =
        id == BoosterId::BoosterCut || id == BoosterId::BoosterShuffle || id == BoosterId::BoosterFreezeTime;
    // An unknown id is ignored silently; a known one that comes before Initialize is logged.
    if (!isKnown) return;
    if (!field || !_levelTimer) {
        pr::Log::Error("the booster \"" + boosterId +
                       "\" was asked for before the level's boosters were set up");
        return;
    }
    if (id == BoosterId::BoosterCut) {
        auto booster = std::make_shared<CutRopeBooster>();
        // The booster gets the id as it was passed, since the lower-cased copy serves only for
        // comparing.
        booster->SetID(boosterId);
        Subscribe(*booster);
        _touchListeners.push_back(booster);
        _activeBoosters.push_back(booster);
        // Boost comes last, so an event raised inside it already finds the handlers attached and
        // the booster listed.
        booster->Boost(*field, _scissorsTemplate);
    } else if (id == BoosterId::BoosterShuffle) {
        auto booster = std::make_shared<ShuffleBooster>();
        booster->SetID(boosterId);
        Subscribe(*booster);
        _activeBoosters.push_back(booster);
        booster->Boost(*field, _fanTemplate);
    } else {
        auto booster = std::make_shared<TimeFreezeBooster>();
        booster->SetID(boosterId);
        Subscribe(*booster);
        _tickListeners.push_back(booster);
        _activeBoosters.push_back(booster);
        booster->Boost(*field, _levelTimer);
    }
}

void BoostersManager::CancelBooster(const std::string& id) {
    // Only the cut can be cancelled; other ids are ignored.
    if (BoosterId::ToLowerInvariant(id) != BoosterId::BoosterCut) return;
    auto found = std::find_if(_activeBoosters.begin(), _activeBoosters.end(), [](const auto& booster) {
        return dynamic_cast<CutRopeBooster*>(booster.get()) != nullptr;
    });
    if (found == _activeBoosters.end()) return;
    // This copy keeps the booster alive while Forget erases the owning entry, as cut refers to the
    // same object.
    std::shared_ptr<IGameBooster> booster = *found;
    auto& cut = static_cast<CutRopeBooster&>(*booster);
    // Once a rope is chosen the cut runs to its end, so its unlock and its use still go out.
    if (cut.IsAnyRopeTeared()) return;
    cut.Cancel();
    Unsubscribe(cut);
    Forget(cut);
}

void BoostersManager::ProcessTouch(pr::Vector2 pos, bool isStarted) {
    // Only the start of a touch counts, so a held finger is not passed on again.
    if (!isStarted) return;
    for (const auto& listener : LastToFirst(_touchListeners))
        listener->OnUserTouchHandler(pos);
}

void BoostersManager::Tick(float deltaTime) {
    for (const auto& listener : LastToFirst(_tickListeners))
        listener->Tick(deltaTime);
}

void BoostersManager::Dispose() {
    ReleaseBoosters();
    pr::Destroy(*this);
}

void BoostersManager::ReleaseBoosters() {
    // The list is moved out first, so a change to _activeBoosters during Dispose cannot disturb
    // the loop.
    std::vector<std::shared_ptr<IGameBooster>> boosters = std::move(_activeBoosters);
    _activeBoosters.clear();
    for (const auto& booster : boosters) {
        // Unsubscribing before Dispose keeps events raised by Dispose from being passed on.
        Unsubscribe(*booster);
        booster->Dispose();
    }
    // A completed booster may still carry the activation handlers, which point at this manager, so
    // they are removed from those still alive.
    for (const auto& entry : _completedBoosters)
        if (std::shared_ptr<IGameBooster> booster = entry.lock()) Unsubscribe(*booster);
    _completedBoosters.clear();
    _touchListeners.clear();
    _tickListeners.clear();
}

void BoostersManager::Subscribe(IGameBooster& booster) {
    booster.OnBoosterComplete().Add({this, &BoostersManager::OnBoosterCompleteHandler});
    booster.OnBoosterActivationStarted().Add({this, &BoostersManager::OnBoosterActivationStartedHandler});
    booster.OnBoosterActivationComplete().Add({this, &BoostersManager::OnBoosterActivationCompleteHandler});
}

void BoostersManager::Unsubscribe(IGameBooster& booster) {
    booster.OnBoosterComplete().Remove({this, &BoostersManager::OnBoosterCompleteHandler});
    booster.OnBoosterActivationStarted().Remove({this, &BoostersManager::OnBoosterActivationStartedHandler});
    booster.OnBoosterActivationComplete().Remove(
        {this, &BoostersManager::OnBoosterActivationCompleteHandler});
}

void BoostersManager::OnBoosterActivationStartedHandler(IGameBooster& booster) {
    // Removed before the event is passed on, so each booster's start is reported once per
    // subscription.
    booster.OnBoosterActivationStarted().Remove({this, &BoostersManager::OnBoosterActivationStartedHandler});
    OnBoosterActivationStarted.Invoke(booster);
}

void BoostersManager::OnBoosterActivationCompleteHandler(IGameBooster& booster) {
    booster.OnBoosterActivationComplete().Remove(
        {this, &BoostersManager::OnBoosterActivationCompleteHandler});
    OnBoosterActivationComplete.Invoke(booster);
}

void BoostersManager::OnBoosterCompleteHandler(IGameBooster& booster) {
    // Only this event's handler goes: a shuffle whose turn ends before its fan still reports the
    // end of its activation afterwards, and the level waits for that report.
    booster.OnBoosterComplete().Remove({this, &BoostersManager::OnBoosterCompleteHandler});
    // Must run before Forget, which erases the entry that the weak reference is made from.
    for (const auto& entry : _activeBoosters)
        if (entry.get() == &booster) _completedBoosters.push_back(entry);
    Forget(booster);
    OnBoosterComplete.Invoke(booster);
}

void BoostersManager::Forget(const IGameBooster& booster) {
    const void* identity = dynamic_cast<const void*>(&booster);
    EraseListener(_touchListeners, identity);
    EraseListener(_tickListeners, identity);
    // Gives up the manager's owning reference, so the booster lives on only if something else
    // holds it.
    std::erase_if(_activeBoosters, [identity](const std::shared_ptr<IGameBooster>& entry) {
        return dynamic_cast<const void*>(entry.get()) == identity;
    });
}
