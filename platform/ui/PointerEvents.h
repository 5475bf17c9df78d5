#pragma once

#include "platform/math/Vector2.h"

namespace pr {

class GameObject;

/// What a pointer event tells its handler. Positions are screen pixels from the lower-left.
struct PointerEventData {
    Vector2 position;
    /// Movement since the previous frame's position.
    Vector2 delta;
    Vector2 pressPosition;
    /// The object that took the press (its pointer-down or click handler), or null.
    GameObject* pointerPress = nullptr;
    /// The object the pointer is over (the top-most raycast target), or null.
    GameObject* pointerCurrent = nullptr;
    bool dragging = false;
    /// False once a drag started, so the release gives no click.
    bool eligibleForClick = false;
};

/// Pointer events, as small interfaces a component implements. An event goes to the first object,
/// from the element hit up through its ancestors, that has an enabled component taking it; every
/// such component on that object receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Sent on release to the object that took the press, wherever the pointer is then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Sent on release only when press and release landed on the same object and no drag began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Sent to each object of the hovered element's ancestor chain that the pointer enters.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

/// Sent once the held pointer has moved past the drag threshold from where it was pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace pr
