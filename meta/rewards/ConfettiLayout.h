#pragma once

class Confetti;

/// The win confetti laid out in code: a screen-wide rectangle on a canvas of its own above every
/// other, with a burst of paper from each side.
namespace ConfettiLayout {
inline constexpr float kReferenceWidth = 540;
inline constexpr float kReferenceHeight = 960;
inline constexpr float kMatchWidthOrHeight = 0.5f;
/// Above the game screen and the popups, so the paper flies over everything.
inline constexpr int kSortingOrder = 200;

Confetti& Build();
} // namespace ConfettiLayout
