#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/RectTransform.h"

#include <functional>

/// The ball of ice of the freeze: it flies from where the booster was tapped to the timer,
/// swells there and shrinks to nothing, then hands over how long the freeze lasts.
class IceBall : public pr::Component {
public:
    /// The ball's authored values.
    struct Parts {
        pr::Ref<pr::RectTransform> myRect;
        float timeFreezeDuration = 5;
        float moveTime = 0.6f;
        float scaleUpMultiplier = 1.2f;
        float scaleUpTime = 0.3f;
        float scaleDownTime = 0.3f;
    };

    explicit IceBall(Parts parts) : _parts(std::move(parts)) {}

    /// Shows the ball at `startPosition` (from the lower-left corner of its parent), flies it to
    /// `target`, swells and shrinks it; `onComplete` then gets the freeze's duration and the ball hides.
    void Play(pr::Vector2 startPosition, const pr::RectTransform& target,
              std::function<void(float)> onComplete);
    bool IsPlaying() const { return _animationSequence.IsActive(); }

protected:
    void OnDisable() override;

private:
    void Stop();

    Parts _parts;
    pr::SequenceHandle _animationSequence;
};
