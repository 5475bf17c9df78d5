#pragma once

#include "gameplay/hud/IInLevelEconomy.h"

namespace pr {
class Canvas;
class GameObject;
class Transform;
} // namespace pr
class UIGameScreen;
class UIBoosterController;
class UITutorialController;
class UILevelTimerController;

/// What the game screen's layout made, for whoever wires it into the interface.
struct GameScreenParts {
    pr::GameObject* canvasRoot = nullptr;
    pr::Canvas* canvas = nullptr;
    UIGameScreen* screen = nullptr;
};

/// The in-level interface laid out in code on a portrait 540 x 960 reference canvas: the header with
/// the level title and the countdown, the booster overlays, the tutorials and the booster bar.
namespace GameScreenLayout {
inline constexpr float kReferenceWidth = 540;
inline constexpr float kReferenceHeight = 960;
inline constexpr float kMatchWidthOrHeight = 0.5f;
/// Below the interface canvas of the other screens and popups, so popups cover the level's screen.
inline constexpr int kSortingOrder = -10;

/// Builds the game screen in a root canvas of its own, hidden until the UI manager opens it
/// ("GameScreen"). The economy must outlive the screen.
GameScreenParts Build(IInLevelEconomy& economy);
/// The header, the overlays, the tutorials and the bar under `screen` (a stretched rectangle of
/// the reference canvas `canvas`).
void BuildContent(pr::GameObject& screen, pr::Canvas& canvas, IInLevelEconomy& economy);
} // namespace GameScreenLayout
