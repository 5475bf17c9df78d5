#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

/// Slides the level's background from the level's origin to its placed position when the level
/// appears, then removes itself.
class BackgroundMover : public pr::Component {
public:
    static constexpr float MoveTime = 0.3f;

protected:
    void Awake() override;
    void Start() override;

private:
    pr::Vector3 _targetLocalPosition;
};
