#pragma once

#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/level/SimpleTimer.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Ref.h"

#include <memory>

/// What the in-level interface reads of the level on the field; a new one for every load and
/// restart, carried unopened by the economy to the game screen.
struct UIContextLevel {
    std::shared_ptr<SimpleTimer> LevelTimer;
    /// The bounds of the level's slot grid.
    pr::Bounds LevelGridBounds;
    pr::Ref<GameCameraComponent> LevelCamera;
    /// The field on tutorial levels, else none.
    pr::Ref<::TutorialGameFieldManager> TutorialGameFieldManager;
};
