#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/input/PointerInput.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <functional>

/// Polls the primary pointer once a frame and turns it into one touch begin, drags (at most one
/// a frame, as a fraction of the screen) and one touch finish per press.
class SimpleInputManager : public pr::Component {
public:
    /// Squared pixels a pointer must move in a frame to count as a drag.
    static constexpr float MinDragSqrPixels = 0.001f;

    /// `screenSize` answers the screen's width and height in pixels.
    SimpleInputManager(const pr::PointerInput& pointer, std::function<pr::Vector2()> screenSize)
        : _pointer(&pointer), _screenSize(std::move(screenSize)) {}

    Event<pr::Vector2> OnTouchFinish;
    Event<pr::Vector2> OnTouchBegin;
    /// The movement since the last begin or drag over the screen size, and the position.
    Event<pr::Vector2, pr::Vector2> OnDrag;

protected:
    void Update() override;

private:
    const pr::PointerInput* _pointer;
    std::function<pr::Vector2()> _screenSize;
    bool _touchExisted = false;
    pr::Vector2 _touchCenter;
};
