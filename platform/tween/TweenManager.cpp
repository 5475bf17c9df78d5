/*
 * Owns the free-standing tweens and moves them once per pass of their update type. Update and
 * KillTarget walk the list by index while callbacks may add, take or kill tweens, so _passes
 * counts the walks under way and entries are erased only when the outermost one ends. Until then a
 * taken tween leaves an empty slot and a killed one stays allocated, which every walk has to skip.
 */
#include "platform/tween/TweenManager.h"

#include "platform/log/Log.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace pr {

namespace {
TweenManager* g_current = nullptr;
}

TweenManager::TweenManager() {
    if (g_current) throw std::logic_error("a tween manager already exists");
    g_current = this;
}

TweenManager::~TweenManager() {
    // The tweens go while the manager is still registered, so code run by their destruction can
    // find it.
    Clear();
    g_current = nullptr;
}

TweenManager& TweenManager::Current() {
    if (!g_current) throw std::logic_error("no tween manager exists; start the engine first");
    return *g_current;
}

TweenManager* TweenManager::TryCurrent() { return g_current; }

Ease TweenManager::DefaultEaseNow() { return g_current ? g_current->_defaultEase : kDefaultEase; }

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
    // The reference survives growth of the list, because the list holds pointers and the tween
    // itself does not move.
    Tween& added = *tween;
    _tweens.push_back(std::move(tween));
    return added;
}

std::unique_ptr<Tween> TweenManager::Take(Tween& tween) {
    if (tween.HasStarted() || tween.IsKilled()) return nullptr;
    for (auto& entry : _tweens)
        if (entry.get() == &tween) {
            // The slot stays (empty) until the pass that may be walking the list is over.
            std::unique_ptr<Tween> taken = std::move(entry);
            // Erasing during a walk would shift later entries under its index and make it skip
            // one.
            if (_passes == 0) Compact();
            return taken;
        }
    return nullptr;
}

void TweenManager::Update(UpdateType type, double deltaTime, double unscaledDeltaTime) {
    ++_passes;
    // The count is fixed up front, so tweens added by callbacks wait for the next pass. An index
    // is used because adding may reallocate the list.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween || tween->IsKilled() || tween->GetUpdateType() != type) continue;
        // Checked before moving, so that no value is written on behalf of a destroyed object.
        if (tween->IsOrphaned()) {
            if (_logBehaviour == TweenLogBehaviour::Default)
                Log::Warning("a tween's target or linked object is gone; the tween was killed");
            tween->Kill(false);
            continue;
        }
        try {
            tween->Advance(tween->IgnoresTimeScale() ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("a tween failed and was killed: {}", error.what()));
            tween->Kill(false);
        } catch (...) {
            Log::Exception("a tween failed and was killed");
            tween->Kill(false);
        }
        // Finished tweens go at once; a sequence's children are not in this list.
        if (!tween->IsKilled() && tween->IsComplete()) tween->Kill(false);
    }
    // An OnComplete that calls KillTarget raises the count to 2; the inner walk brings it back to
    // 1 and leaves the erasing to this one.
    if (--_passes == 0) Compact();
}

void TweenManager::Compact() {
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& tween) { return !tween || tween->IsKilled(); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is what a tween without a target holds, so matching it would kill all of those.
    if (!target) return 0;
    int killed = 0;
    ++_passes;
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // Tweens inside a sequence are not in this list, so their own targets are not matched
        // here.
        if (!tween || tween->IsKilled() || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (--_passes == 0) Compact();
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& tween) {
               return tween && !tween->IsKilled() && tween->Target() == target;
           });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                             [](const auto& tween) { return tween && !tween->IsKilled(); }));
}

void TweenManager::Clear() {
    std::vector<std::unique_ptr<Tween>> tweens;
    // The list is emptied before the tweens are destroyed, so destructors that call back see no
    // half-cleared entries. Kill is not called, hence no OnKill.
    tweens.swap(_tweens);
    tweens.clear();
}

} // namespace pr
