#pragma once

#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/colors/ColorSchemesManager.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/pins/AbstractPin.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeSolverComponent.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

/// The objects of one built level that the level flow, the tools and the tests reach for.
struct BuiltLevel {
    pr::Ref<pr::GameObject> Root;
    pr::Ref<GameFieldManager> Field;
    pr::Ref<GameCameraComponent> Camera;
    pr::Ref<ColorSchemesManager> ColorSchemes;
    pr::Ref<pr::RopeSolverComponent> Solver;
    /// Every pin by its id.
    std::map<std::string, pr::Ref<AbstractPin>, std::less<>> Pins;
    /// Every slot by its cell (column, row).
    std::map<std::pair<int, int>, pr::Ref<PinSlot>> Slots;

    /// The movable pin of that id, or null.
    RopePin* MovablePin(std::string_view id) const;
    PinSlot* SlotAt(GridCoordinate cell) const;
};
