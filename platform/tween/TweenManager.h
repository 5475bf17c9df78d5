#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace pr {

class Tween;

/// Owns the running tweens and moves them in the frame phase each one asks for. One exists at a
/// time (the engine's). Tweens made or killed from inside callbacks are safe: new ones first move
/// in the next pass, killed ones are freed after the pass.
class TweenManager {
public:
    /// The ease of tweens that are given none.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The live manager; throws std::logic_error when there is none.
    static TweenManager& Current();
    static TweenManager* TryCurrent();
    /// The live manager's default ease, or kDefaultEase without one.
    static Ease DefaultEaseNow();

    Tween& Add(std::unique_ptr<Tween> tween);
    /// Takes a tween out (to go into a sequence); null when it is not a free, unstarted tween here.
    std::unique_ptr<Tween> Take(Tween& tween);

    void Update(UpdateType type, double deltaTime, double unscaledDeltaTime);
    /// Kills every tween whose target is `target`; returns how many.
    int KillTarget(const void* target, bool complete);
    bool IsTweening(const void* target) const;
    size_t ActiveCount() const;
    /// Tear-down: every tween goes, without callbacks.
    void Clear();

    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease DefaultEase() const { return _defaultEase; }
    void SetLogBehaviour(TweenLogBehaviour behaviour) { _logBehaviour = behaviour; }
    TweenLogBehaviour LogBehaviour() const { return _logBehaviour; }

private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> _tweens;
    int _passes = 0;
    Ease _defaultEase = kDefaultEase;
    TweenLogBehaviour _logBehaviour = TweenLogBehaviour::Default;
};

} // namespace pr
