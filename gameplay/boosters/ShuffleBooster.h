#pragma once

#include "gameplay/boosters/GameBooster.h"
#include "gameplay/field/GameFieldManager.h"
#include "platform/scene/Ref.h"

#include <string>

/// Turns the grid of pins over while a fan blows: the activation ends with the fan's animation,
/// the booster's work with the grid's turn, in whichever order they come.
class ShuffleBooster final : public GameBooster {
public:
    /// The turn's length when no fan can be made to give its own.
    static constexpr float FallbackFlipTime = 1;

    void Boost(GameFieldManager& gameField, std::string fanTemplate);
    void Dispose() override { _gameField.Reset(); }

private:
    void FlipGameField(float time);

    pr::Ref<GameFieldManager> _gameField;
};
