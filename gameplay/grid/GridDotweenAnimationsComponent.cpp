/*
 * Turns the grid with a single value tween whose handle also answers IsFlipping; a new flip first
 * stops the running one.
 */
#include "gameplay/grid/GridDotweenAnimationsComponent.h"

#include "gameplay/animations/StopTween.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <memory>

void GridDotweenAnimationsComponent::FlipGrid(pr::Vector3 anchor, float animationTime,
                                              std::function<void()> onComplete) {
    StopFlipTween();
    // RotateAround adds to the current pose, so each step turns by the progress since the last
    // one: 0.25 to 0.4 gives 27 degrees.
    auto previous = std::make_shared<float>(0.0f);
    pr::Transform* grid = &GetTransform();
    _flipTween =
        pr::Tweens::Value(0.0f, 1.0f, animationTime,
                          [grid, anchor, previous](float x) {
                              grid->RotateAround(anchor, pr::Vector3::Forward(), (x - *previous) * 180.0f);
                              *previous = x;
                          })
            .SetEase(pr::Ease::InOutSine)
            .SetTarget(*this)
            .OnComplete([this, onComplete] {
                // Cleared before the callback, which may start another flip.
                _flipTween.Reset();
                if (onComplete) onComplete();
            });
}

void GridDotweenAnimationsComponent::StopFlipTween() { StopTween(_flipTween); }
