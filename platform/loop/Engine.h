#pragma once

#include "platform/loop/FrameHooks.h"
#include "platform/loop/IClock.h"
#include "platform/loop/IFramePacer.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/threading/MainThreadQueue.h"
#include "platform/tween/TweenManager.h"

#include <cstdint>
#include <optional>

namespace pr {

/// The frame loop and the owner of the engine's parts. Each frame: input poll -> fixed steps
/// (0.02 s accumulated, at most 5 per frame: fixed updates, fixed-step tweens and waits, the
/// FixedStep hook) -> updates (update-step waits, frame tweens) -> late updates, late tweens and
/// the AfterUpdate hook -> end of frame (end-of-frame waits, deferred destroys, scene unloads) ->
/// render. One engine exists at a time; game code reaches its parts through their Current().
class Engine {
public:
    Engine(IClock& clock, IFramePacer& pacer);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    void RunFrame();
    void RunFrames(int64_t count);
    /// Runs frames until a quit is requested or `maxFrames` have run; returns the frames run.
    int64_t Run(std::optional<int64_t> maxFrames = std::nullopt);
    /// Ends Run after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Scenes unloaded and objects destroyed, then flows and tweens dropped, then the Shutdown hooks
    /// (services stop). Idempotent; the destructor calls it.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

    /// Tells every enabled component when the application gains or loses focus (once per change).
    void SetApplicationFocus(bool hasFocus);
    bool HasApplicationFocus() const { return _hasFocus; }
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

    FrameHooks& Hooks() { return _hooks; }
    SceneManager& Scenes() { return _scenes; }
    TaskScheduler& Tasks() { return _tasks; }
    /// Callbacks posted from other threads run here, at the start of the next frame.
    MainThreadQueue& MainThread() { return _mainThread; }
    TweenManager& Tweens() { return _tweens; }
    const IClock& Clock() const { return _clock; }
    const TimeState& TimeNow() const { return _time; }

private:
    void AdvanceTime(int64_t realUnits);
    void RunFixedSteps();
    void RunFixedStep();
    void RunUpdates();
    void RunLateUpdates();
    void UpdateFrameTweens(UpdateType type);
    void RunEndOfFrame();

    IClock& _clock;
    IFramePacer& _pacer;
    TimeState _time;
    FrameHooks _hooks;
    SceneManager _scenes;
    TaskScheduler _tasks;
    MainThreadQueue _mainThread;
    TweenManager _tweens;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _hasFocus = true;
    int _targetFrameRate;
};

} // namespace pr
