/*
 * Runs the game frame by frame: the pacer supplies the elapsed time, `AdvanceTime` books it, and
 * each phase then works from the shared `_time`. The constructor publishes the engine and its time
 * state globally, and the destructor withdraws both after `Shutdown`. Quitting and shutting down
 * differ: a quit only ends `Run`, while a shutdown tears down the parts and makes later frames do
 * nothing.
 */
#include "platform/loop/Engine.h"

#include "platform/log/Log.h"
#include "platform/loop/FrameTiming.h"

#include <algorithm>
#include <stdexcept>

namespace pr {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(IClock& clock, IFramePacer& pacer)
    : _clock(clock), _pacer(pacer), _tasks(FrameTiming::kUnitsPerSecond),
      _targetFrameRate(FrameTiming::kDefaultTargetFrameRate) {
    // Thrown before any global is touched, so the engine already running stays in place.
    if (g_engine) throw std::logic_error("an engine is already running");
    _time.clock = &_clock;
    _pacer.SetTargetFrameRate(_targetFrameRate);
    Time::Attach(&_time);
    g_engine = this;
}

Engine::~Engine() {
    // Comes first so that teardown code can still reach `Current()` and the time.
    Shutdown();
    Time::Detach(&_time);
    g_engine = nullptr;
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}

Engine* Engine::TryCurrent() { return g_engine; }

void Engine::RunFrame() {
    if (_shutDown) {
        Log::Warning("a frame was asked of an engine that has shut down");
        return;
    }
    // Time moves before any callback, so posted callbacks and input hooks already see the new
    // frame's count and time.
    AdvanceTime(_pacer.WaitForNextFrame());
    _mainThread.Drain();
    _hooks.Run(FrameHook::InputPoll);
    RunFixedSteps();
    RunUpdates();
    RunLateUpdates();
    RunEndOfFrame();
    _hooks.Run(FrameHook::Render);
}

void Engine::RunFrames(int64_t count) {
    // A quit request doesn't stop this loop; only a shutdown does.
    for (int64_t i = 0; i < count && !_shutDown; ++i)
        RunFrame();
}

int64_t Engine::Run(std::optional<int64_t> maxFrames) {
    int64_t frames = 0;
    // Checked between frames, so the frame that asks to quit still finishes and is counted.
    while (!_quitRequested && !_shutDown && (!maxFrames || frames < *maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void Engine::AdvanceTime(int64_t realUnits) {
    // A stall of 0.5 s is 150000 units but advances the game by 30000, or 0.1 s; a negative time
    // counts as 0.
    int64_t delta = std::clamp<int64_t>(realUnits, 0, FrameTiming::kMaxFrameDeltaUnits);
    ++_time.frameCount;
    _time.unscaledDeltaUnits = delta;
    _time.unscaledGameUnits += delta;
    _time.deltaUnits = delta;
    _time.gameUnits += delta;
    // The scheduler gets the clock's real time beside game time, and the cap above doesn't apply
    // to it.
    _tasks.BeginFrame(_time.frameCount, _time.gameUnits, _clock.RealtimeSinceStart());
}

void Engine::RunFixedSteps() {
    // Fixed time trails game time by less than one step; the frame delta cap keeps this at 5 steps.
    for (int step = 0; step < FrameTiming::kMaxFixedStepsPerFrame &&
                       _time.fixedUnits + FrameTiming::kFixedStepUnits <= _time.gameUnits;
         ++step) {
        // Frames of 5000 units against steps of 6000: the first frame runs no step, the next five
        // run one each, and after six frames both times stand at 30000.
        _time.fixedUnits += FrameTiming::kFixedStepUnits;
        _time.inFixedStep = true;
        RunFixedStep();
        _time.inFixedStep = false;
    }
}

void Engine::RunFixedStep() {
    Lifecycle& lifecycle = _scenes.GetLifecycle();
    // Starts run here and again in `RunUpdates`, because a frame may have no fixed step and a step
    // may bring new objects.
    lifecycle.RunStarts();
    lifecycle.RunFixedUpdate();
    double step = FrameTiming::ToSeconds(FrameTiming::kFixedStepUnits);
    // Scaled and unscaled time are the same within a fixed step, hence the step twice.
    _tweens.Update(UpdateType::Fixed, step, step);
    _tasks.RunFixedStep();
    _hooks.Run(FrameHook::FixedStep);
}

void Engine::RunUpdates() {
    Lifecycle& lifecycle = _scenes.GetLifecycle();
    lifecycle.RunStarts();
    lifecycle.RunUpdate();
    _tasks.RunUpdate();
    UpdateFrameTweens(UpdateType::Normal);
}

void Engine::RunLateUpdates() {
    _scenes.GetLifecycle().RunLateUpdate();
    UpdateFrameTweens(UpdateType::Late);
    _hooks.Run(FrameHook::AfterUpdate);
}

void Engine::UpdateFrameTweens(UpdateType type) {
    _tweens.Update(type, FrameTiming::ToSeconds(_time.deltaUnits),
                   FrameTiming::ToSeconds(_time.unscaledDeltaUnits));
}

void Engine::RunEndOfFrame() {
    _tasks.RunEndOfFrame();
    _scenes.EndOfFrame();
    _tasks.SweepCancelled();
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set before the teardown, so a `Shutdown` call made by something being torn down returns at
    // once.
    _shutDown = true;
    _scenes.UnloadAll();
    _tasks.CancelAll();
    _tweens.Clear();
    _hooks.Run(FrameHook::Shutdown);
}

void Engine::SetApplicationFocus(bool hasFocus) {
    // Repeated reports of the same state are swallowed here, so components hear only changes.
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    _scenes.GetLifecycle().BroadcastApplicationFocus(hasFocus);
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond;
    _pacer.SetTargetFrameRate(framesPerSecond);
}

} // namespace pr
