#pragma once

#include "gameplay/boosters/GameBooster.h"
#include "gameplay/boosters/ITouchListener.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/ropes/RopeElement.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/world/RopeActorComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// Cuts the one rope the player taps: the ropes pulse until a tap hits one, the scissors fly to
/// its middle and cut it, and the cut element collapses off the board.
class CutRopeBooster final : public GameBooster, public ITouchListener {
public:
    /// How long a tap waits for the solver to answer its rope query before it counts as a miss.
    static constexpr int64_t RopeQueryBoundMs = 500;

    void Boost(GameFieldManager& gameField, std::string scissorsTemplate);
    void OnUserTouchHandler(pr::Vector2 pos) override;
    /// Withdraws a booster still waiting for its tap: input unlocked, the pulse off, no events.
    void Cancel();
    /// A rope was chosen; the cut goes on to its end.
    bool IsAnyRopeTeared() const { return _isAnyRopeTeared; }
    void Dispose() override;

private:
    static pr::Task<void> CheckTouch(std::weak_ptr<CutRopeBooster> weak, pr::Ref<GameFieldManager> field,
                                     pr::Vector2 pos);
    /// The rope under the tap, or none when the solver gave no answer in time.
    static pr::Task<pr::Ref<pr::RopeActorComponent>> QueryRope(pr::Ref<GameFieldManager> field,
                                                               pr::Vector2 pos);
    bool IsLeavingBoard(const pr::RopeActorComponent& rope) const;
    void CutRope(pr::RopeActorComponent& rope);
    static void TearRope(pr::Ref<pr::RopeActorComponent> rope);
    void OnTearingAnimationComplete(pr::Ref<pr::RopeActorComponent> rope);
    void OnRopeElementCollapseAnimationCompleteHandler(RopeElement& element);
    void Finish();
    void Unsubscribe();
    static pr::Task<void> Deliver(pr::Task<pr::Ref<pr::RopeActorComponent>> query,
                                  std::shared_ptr<std::optional<pr::Ref<pr::RopeActorComponent>>> answer);

    pr::Ref<GameFieldManager> _gameField;
    std::string _scissorsTemplate;
    pr::Ref<RopeElement> _collapsingElement;
    bool _isAnyRopeTeared = false;
    bool _isAlreadyChecking = false;
    bool _isFinished = false;
};
