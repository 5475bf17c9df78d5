#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/autoplay/SolutionOutcome.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/pins/RopePin.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pr {
class PointerInput;
}
class GameFieldManager;
class PinSlot;

/// Plays a level's stored solution as a player would: for each move it presses the pointer on
/// the pin's slot, drags over several frames to the target slot, lets go there, and waits until
/// the board is idle before the next move. Every wait is bounded in game time, so a level that
/// cannot be played ends with a clear outcome instead of hanging.
class SolutionPlayer : public pr::Component {
public:
    /// The game-time bounds of the waits, in seconds.
    struct Bounds {
        /// From the press until the field holds the pin.
        double Lift = 1;
        /// From the end of the drag until the pin stands over the target slot.
        double Lead = 4;
        /// From the release until the pin stands in a slot.
        double Drop = 3;
        /// Until the free-rope pass is done and nothing on the board moves.
        double Settle = 15;
        /// After the last move, until the level reports its outcome.
        double Outcome = 10;
    };
    /// Frames of the drag from the pin to the target slot.
    static constexpr int DragFrames = 15;
    /// Ropes that leave animate off the field's list; this lets them finish before the next move.
    static constexpr double LeaveSeconds = 0.8;
    /// How close (world units, on the board plane) the pin must come to the target before the release.
    static constexpr float OverTargetDistance = 0.03f;

    /// `pointer` is the one the level's input polls; it must outlive the player.
    explicit SolutionPlayer(pr::PointerInput& pointer) : SolutionPlayer(pointer, Bounds{}) {}
    SolutionPlayer(pr::PointerInput& pointer, Bounds bounds) : _pointer(pointer), _bounds(bounds) {}

    /// Starts playing `levelTemplate`'s solution on the level; a play still running is dropped
    /// without an outcome. The outcome comes in `OnFinished` and stays in `Outcome()`.
    void Play(pr::Ref<LevelManager> level, LevelTemplate levelTemplate);
    bool IsPlaying() const { return _isPlaying; }
    const std::optional<SolutionOutcome>& Outcome() const { return _outcome; }

    Event<const SolutionOutcome&> OnFinished;

protected:
    void OnDestroy() override;

private:
    // The coroutines take what outlives them by reference and keep no temporaries with destructors
    // in a co_await expression, which this compiler may destroy twice.
    pr::Task<void> PlayRoutine(LevelTemplate levelTemplate);
    /// One move; empty when it was made (or the level ended meanwhile), else what went wrong.
    pr::Task<std::string> MakeMove(const LevelMove& move, GridCoordinate from);
    /// Frames until `condition` holds (true) or the bound passes or the level ends (false).
    pr::Task<bool> WaitFor(const std::function<bool()>& condition, double seconds);
    pr::Task<std::string> LeadOverTarget(const pr::Ref<RopePin>& pin, pr::Vector2 from, pr::Vector2 to,
                                         const PinSlot& target);
    pr::Task<std::string> Drop(const pr::Ref<RopePin>& pin, pr::Vector2 at, const LevelMove& move);

    GameFieldManager* Field() const;
    PinSlot* SlotAt(GridCoordinate cell) const;
    /// The screen point whose finger ray meets the board at the slot.
    std::optional<pr::Vector2> FingerPoint(const PinSlot& slot) const;
    bool IsInSlot(const pr::Ref<RopePin>& pin, GridCoordinate cell) const;
    bool IsBoardStill() const;
    void Subscribe();
    void Unsubscribe();
    void OnLevelFinishedHandler(bool isWin, const std::string& reason);
    void ReleasePointer();
    void Finish(SolutionResult result, std::string detail);

    pr::PointerInput& _pointer;
    Bounds _bounds;
    pr::Ref<LevelManager> _level;
    pr::RoutineHandle _routine{};
    bool _isPlaying = false;
    bool _isPointerHeld = false;
    pr::Vector2 _pointerAt;
    /// The level's outcome once it reported one: won (true) or lost.
    std::optional<bool> _levelResult;
    std::string _lossReason;
    int _moves = 0;
    double _startTime = 0;
    std::optional<SolutionOutcome> _outcome;
};
