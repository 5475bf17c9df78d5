#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

namespace pr {

/// The primary pointer as the interface reads it once a frame.
struct PointerSample {
    Vector2 position;
    /// Went down in this frame.
    bool pressed = false;
    bool held = false;
    /// Went up in this frame.
    bool released = false;
};

/// Turns the pointer's frames into interface events: enter and exit as the top-most element under
/// the pointer changes, down on press, drag once it moves past the threshold, up on release, and a
/// click only when press and release land on the same handling object and no drag began.
class PointerEventSystem {
public:
    /// In screen pixels.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// `hovered` is the top-most raycast target under the pointer (null over nothing).
    void Process(const PointerSample& sample, GameObject* hovered);
    /// The object that took the current press, or null.
    GameObject* PressTarget() const { return _press.Get(); }
    GameObject* Hovered() const { return _hoveredChain.empty() ? nullptr : _hoveredChain.front().Get(); }
    bool IsDragging() const { return _data.dragging; }

private:
    void UpdateHover(GameObject* hovered);
    void Press(GameObject* hovered);
    void Drag();
    void Release(GameObject* hovered);

    PointerEventData _data;
    Ref<GameObject> _press;
    Ref<GameObject> _drag;
    /// The hovered object and its ancestors, bottom up, as they received their enter events.
    std::vector<Ref<GameObject>> _hoveredChain;
    std::vector<GameObject*> _scratchChain;
    Vector2 _lastPosition;
    bool _hasLastPosition = false;
    bool _pressed = false;
    float _dragThreshold = 10;
};

} // namespace pr
