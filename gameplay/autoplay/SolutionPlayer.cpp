/*
 * Plays a stored solution through injected pointer input, in one coroutine that ends in a single
 * outcome. Play resets the run's state, subscribes to the level's finish event and starts
 * PlayRoutine, which makes each move through MakeMove, LeadOverTarget and Drop. The finish handler
 * only stores the result in _levelResult; WaitFor ends early once that is set or the level is
 * gone, so the steps check it after their waits. Finish releases the pointer and unsubscribes
 * before it publishes the outcome.
 */
#include "gameplay/autoplay/SolutionPlayer.h"

#include "gameplay/field/GameFieldManager.h"
#include "gameplay/grid/PinSlotsGrid.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/Time.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace {
std::string CellText(GridCoordinate cell) { return fmt::format("({}, {})", cell.Column, cell.Row); }

// Rounds up, so a bound is not cut short: 0.0005 s becomes 1 ms, not 0.
int64_t Milliseconds(double seconds) { return static_cast<int64_t>(std::ceil(seconds * 1000)); }
} // namespace

void SolutionPlayer::Play(pr::Ref<LevelManager> level, LevelTemplate levelTemplate) {
    // The old run is taken down before _level is replaced, because Unsubscribe needs the old level
    // to remove the handler from.
    if (_isPlaying) {
        pr::StopRoutine(_routine);
        Unsubscribe();
        ReleasePointer();
    }
    _level = std::move(level);
    _isPlaying = true;
    _levelResult.reset();
    _lossReason.clear();
    _moves = 0;
    _startTime = pr::Time::GameTime();
    _outcome.reset();
    Subscribe();
    _routine = pr::StartRoutine(*this, PlayRoutine(std::move(levelTemplate)));
    // _isPlaying is tested too, so a routine that has already gone through Finish, as with an
    // empty solution, does not publish a second outcome.
    if (!_routine && _isPlaying) Finish(SolutionResult::Stuck, "the player is not on an active object");
}

// Ends a running play without an outcome, but leaves neither a handler on the level nor a held
// press behind.
void SolutionPlayer::OnDestroy() {
    Unsubscribe();
    ReleasePointer();
}

pr::Task<void> SolutionPlayer::PlayRoutine(LevelTemplate levelTemplate) {
    if (levelTemplate.Solution.empty()) {
        Finish(SolutionResult::Stuck, "the level has no solution");
        co_return;
    }
    // Follows each pin through the solution: it starts at the template's slot and is set to the
    // target after each move, so a pin moved twice is picked up the second time from where the
    // first move left it.
    std::map<std::string, GridCoordinate> pinCells;
    for (const PinTemplate& pin : levelTemplate.Pins)
        pinCells[pin.Id] = pin.Slot;
    std::string problem;
    const std::function<bool()> isBoardStill = [this] { return IsBoardStill(); };
    // WaitFor also returns false when the level has ended, so this counts as a problem only while
    // there is no result.
    if (!co_await WaitFor(isBoardStill, _bounds.Settle) && !_levelResult)
        problem = "the board never came to rest before the first move";
    for (const LevelMove& move : levelTemplate.Solution) {
        if (!problem.empty() || _levelResult) break;
        auto cell = pinCells.find(move.Pin);
        if (cell == pinCells.end()) {
            // _moves holds the moves already made, so the failing one is numbered one higher.
            problem =
                fmt::format("move {} names pin {}, which the level does not have", _moves + 1, move.Pin);
            break;
        }
        problem = co_await MakeMove(move, cell->second);
        if (!problem.empty() || _levelResult) break;
        cell->second = move.Slot;
    }
    const std::function<bool()> never = [] { return false; };
    // The condition never holds, so this wait ends only on a result, a vanished level or the
    // bound, and WaitFor returns false in each case.
    if (problem.empty() && !_levelResult && !co_await WaitFor(never, _bounds.Outcome)) {
        GameFieldManager* field = Field();
        if (!_levelResult)
            problem = fmt::format("the board is not cleared after the last move ({} ropes left)",
                                  field ? field->Ropes().size() : 0);
    }
    // Replaces an earlier message, because a vanished level makes the waits fail with reasons that
    // mislead.
    if (!_level && !_levelResult) problem = "the level went away before its outcome";
    // An empty optional equals neither true nor false, so a play without a result falls through to
    // Stuck.
    if (_levelResult == true)
        Finish(SolutionResult::Won, "");
    else if (_levelResult == false)
        Finish(SolutionResult::Lost, "the level was lost: " + _lossReason);
    else
        Finish(SolutionResult::Stuck, problem);
}

// Slots, pin and camera are all checked before the press, so these early failures leave the
// pointer untouched.
pr::Task<std::string> SolutionPlayer::MakeMove(const LevelMove& move, GridCoordinate from) {
    PinSlot* start = SlotAt(from);
    PinSlot* target = SlotAt(move.Slot);
    if (!start || !target)
        co_return fmt::format("pin {}: no slot at {}", move.Pin, CellText(start ? move.Slot : from));
    // An empty slot and a slot holding another kind of object both give null here.
    auto* pin = dynamic_cast<RopePin*>(start->PinInSlot());
    if (!pin) co_return fmt::format("pin {} is not in its slot {}", move.Pin, CellText(from));
    std::optional<pr::Vector2> pressAt = FingerPoint(*start);
    std::optional<pr::Vector2> dropAt = FingerPoint(*target);
    if (!pressAt || !dropAt) co_return "the level has no camera";

    // The pin may be destroyed during the waits below, so they hold a Ref they can test instead of
    // a raw pointer.
    pr::Ref<RopePin> held(*pin);
    _pointer.InjectPress(*pressAt);
    _isPointerHeld = true;
    _pointerAt = *pressAt;
    const std::function<bool()> isLifted = [this, held] {
        GameFieldManager* field = Field();
        return field && held && field->SelectedPin() == held.Get();
    };
    const bool lifted = co_await WaitFor(isLifted, _bounds.Lift);
    if (!lifted) {
        ReleasePointer();
        if (_levelResult) co_return "";
        co_return fmt::format("pin {} did not lift at {}", move.Pin, CellText(from));
    }
    // The lift animation runs before the pin follows the finger.
    const std::function<bool()> isUp = [held] { return !held || !held->IsAnimating(); };
    // The result is not needed: if the pin is still animating at the bound, LeadOverTarget has its
    // own bound to fail on.
    co_await WaitFor(isUp, _bounds.Lift);
    std::string problem = co_await LeadOverTarget(held, *pressAt, *dropAt, *target);
    // Runs even when the pin could not be led over the target, so the press is released before the
    // move reports its problem.
    std::string dropped = co_await Drop(held, *dropAt, move);
    // Counted once the pin is in: the win can come before the board is idle again.
    if (problem.empty() && dropped.empty() && IsInSlot(held, move.Slot)) ++_moves;
    if (_levelResult) co_return "";
    if (!problem.empty()) co_return problem;
    if (!dropped.empty()) co_return dropped;
    const std::function<bool()> isBoardStill = [this] { return IsBoardStill(); };
    if (!co_await WaitFor(isBoardStill, _bounds.Settle)) {
        if (_levelResult) co_return "";
        co_return fmt::format("the board did not come to rest after pin {} went into {}", move.Pin,
                              CellText(move.Slot));
    }
    co_await pr::DelaySeconds(LeaveSeconds);
    co_return "";
}

pr::Task<std::string> SolutionPlayer::LeadOverTarget(const pr::Ref<RopePin>& pin, pr::Vector2 from,
                                                     pr::Vector2 to, const PinSlot& target) {
    for (int i = 1; i <= DragFrames && !_levelResult; ++i) {
        // Frame i puts the pointer i/15 of the way along: frame 3 is at 0.2 and frame 15 at the
        // target. The cast keeps the division from being done in integers.
        _pointerAt = pr::Vector2::Lerp(from, to, static_cast<float>(i) / DragFrames);
        _pointer.InjectMove(_pointerAt);
        co_await pr::NextFrame();
    }
    const pr::Vector3 aim = target.GetTransform().Position();
    // The closure below captures locals by reference, which holds because they live in this
    // coroutine's frame until the wait is over.
    int frame = 0;
    // Half-pixel steps over the target keep the field's probe under the pin while it catches up.
    const std::function<bool()> isOver = [&] {
        if (!pin) return false;
        const pr::Vector3 at = pin->GetTransform().Position();
        // Only x and z are compared, so the height of the held pin does not count.
        if (pr::Vector2(at.x - aim.x, at.z - aim.z).Magnitude() < OverTargetDistance) return true;
        _pointer.InjectMove(to + pr::Vector2{frame++ % 2 == 0 ? 0.5f : -0.5f, 0});
        return false;
    };
    const bool over = co_await WaitFor(isOver, _bounds.Lead);
    // The release goes out at the exact target, without the half-pixel step.
    _pointerAt = to;
    if (over || _levelResult) co_return "";
    co_return fmt::format("the pin could not be led over the slot within {:.1f} s", _bounds.Lead);
}

pr::Task<std::string> SolutionPlayer::Drop(const pr::Ref<RopePin>& pin, pr::Vector2 at,
                                           const LevelMove& move) {
    _pointerAt = at;
    ReleasePointer();
    const std::function<bool()> isDown = [this, &pin] {
        GameFieldManager* field = Field();
        // A pin that no longer exists counts as down, and IsInSlot then turns it into a failure.
        return field && field->SelectedPin() == nullptr && (!pin || !pin->IsMoving());
    };
    const bool settled = co_await WaitFor(isDown, _bounds.Drop);
    if (_levelResult) co_return "";
    if (!settled) co_return fmt::format("pin {} did not come down into a slot", move.Pin);
    // Coming down is not enough, since the pin may have landed in a slot other than the target.
    if (!IsInSlot(pin, move.Slot))
        co_return fmt::format("pin {} did not go into {}", move.Pin, CellText(move.Slot));
    co_return "";
}

pr::Task<bool> SolutionPlayer::WaitFor(const std::function<bool()>& condition, double seconds) {
    // Small captures only: a closure kept inline in the std::function has nothing to destroy.
    const bool met = co_await pr::WaitUntil(
        [this, &condition] { return _levelResult.has_value() || !_level || condition(); },
        Milliseconds(seconds));
    // WaitUntil can end for any of three reasons, so the result and the level are tested again.
    // The condition is also asked once more and must bear a second call.
    co_return met && !_levelResult && _level && condition();
}

// Looked up afresh on each call, so no pointer is kept across frames in which the level may go
// away.
GameFieldManager* SolutionPlayer::Field() const {
    LevelManager* level = _level.Get();
    return level ? level->GetGameObject().GetComponent<GameFieldManager>() : nullptr;
}

PinSlot* SolutionPlayer::SlotAt(GridCoordinate cell) const {
    GameFieldManager* field = Field();
    PinSlotsGrid* grid = field ? field->Grid() : nullptr;
    // Cells come from the level template, so they are checked before CellAt; a cell outside the
    // grid gives null.
    if (!grid || cell.Column < 0 || cell.Row < 0 || cell.Column >= grid->Columns() ||
        cell.Row >= grid->Rows())
        return nullptr;
    return grid->CellAt(cell.Column, cell.Row).HandledObject();
}

std::optional<pr::Vector2> SolutionPlayer::FingerPoint(const PinSlot& slot) const {
    LevelManager* level = _level.Get();
    GameFieldManager* field = Field();
    GameCameraComponent* camera = level ? level->LevelCamera() : nullptr;
    pr::CameraComponent* view = camera ? camera->CameraObject() : nullptr;
    if (!view || !field) return std::nullopt;
    // The aim lies below the slot in z by the field's finger offset: a slot at z 2 with an offset
    // of 0.5 is aimed at z 1.5.
    const pr::Vector3 aim = slot.GetTransform().Position() - pr::Vector3(0, 0, field->FingerVerticalOffset());
    const pr::Vector3 screen = view->WorldToScreenPoint(aim);
    return pr::Vector2{screen.x, screen.y};
}

bool SolutionPlayer::IsInSlot(const pr::Ref<RopePin>& pin, GridCoordinate cell) const {
    PinSlot* slot = SlotAt(cell);
    return pin && slot && slot->PinInSlot() == pin.Get();
}

bool SolutionPlayer::IsBoardStill() const {
    GameFieldManager* field = Field();
    // Without a field the board does not count as still, so a wait on it runs on.
    return field && field->IsCheckIdle() && !field->IsAnyRopeMovingOrAnimated();
}

void SolutionPlayer::Subscribe() {
    if (LevelManager* level = _level.Get())
        level->OnLevelFinished.Add({this, &SolutionPlayer::OnLevelFinishedHandler});
}

void SolutionPlayer::Unsubscribe() {
    if (LevelManager* level = _level.Get())
        level->OnLevelFinished.Remove({this, &SolutionPlayer::OnLevelFinishedHandler});
}

void SolutionPlayer::OnLevelFinishedHandler(bool isWin, const std::string& reason) {
    // The first report stands; later ones change neither the result nor the reason.
    if (_levelResult) return;
    _levelResult = isWin;
    _lossReason = reason;
}

void SolutionPlayer::ReleasePointer() {
    // The flag allows one release per press, so Drop, Finish and OnDestroy can all call this.
    if (!_isPointerHeld) return;
    _pointer.InjectRelease(_pointerAt);
    _isPointerHeld = false;
}

void SolutionPlayer::Finish(SolutionResult result, std::string detail) {
    ReleasePointer();
    Unsubscribe();
    _isPlaying = false;
    SolutionOutcome outcome;
    outcome.Result = result;
    outcome.Moves = _moves;
    outcome.Seconds = pr::Time::GameTime() - _startTime;
    outcome.Detail = std::move(detail);
    // Listeners get the local copy, so one that calls Play again, which resets _outcome, does not
    // empty the value being passed.
    _outcome = outcome;
    OnFinished.Invoke(outcome);
}
