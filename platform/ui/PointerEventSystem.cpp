/*
 * Compares each pointer sample with the state kept from earlier ones and calls the matching
 * handlers. Hover is settled first, then press, drag and release, so a sample that carries both
 * press and release still gives a full down and up. One event record is reused for all handlers
 * and updated between the calls. The press and drag targets are chosen at the press and kept until
 * the release, wherever the pointer goes meanwhile.
 */
#include "platform/ui/PointerEventSystem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ExecuteEvents.h"

#include <algorithm>

namespace pr {

namespace {
bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}
bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& ref) { return ref.Get() == object; });
}
} // namespace

void PointerEventSystem::Process(const PointerSample& sample, GameObject* hovered) {
    // The first sample has no predecessor, so its movement is zero instead of a jump from the
    // initial position.
    _data.delta = _hasLastPosition ? sample.position - _lastPosition : Vector2::Zero();
    _data.position = sample.position;
    _data.pointerCurrent = hovered;
    _lastPosition = sample.position;
    _hasLastPosition = true;

    UpdateHover(hovered);
    if (sample.pressed) Press(hovered);
    // Runs in the release frame too: movement that arrives together with the release can still
    // start a drag, and so cancel the click before Release looks at it.
    if (_pressed && (sample.held || sample.released)) Drag();
    if (sample.released && _pressed) Release(hovered);
}

void PointerEventSystem::UpdateHover(GameObject* hovered) {
    if (!_hoveredChain.empty() && _hoveredChain.front().Get() == hovered) return;
    if (_hoveredChain.empty() && !hovered) return;
    _scratchChain.clear();
    for (GameObject* at = hovered; at; at = at->Parent())
        _scratchChain.push_back(at);
    // Moving from B to its sibling C under A compares the chains B, A and C, A: B gets an exit, C
    // an enter, and A neither. Exits go out before enters.
    for (const Ref<GameObject>& old : _hoveredChain)
        if (GameObject* object = old.Get(); object && !Contains(_scratchChain, object))
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [this](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    std::vector<Ref<GameObject>> previous = std::move(_hoveredChain);
    _hoveredChain.clear();
    for (GameObject* object : _scratchChain) {
        // Recorded before its enter event goes out, so Hovered() already names the new object
        // inside the handler.
        _hoveredChain.emplace_back(object);
        if (!Contains(previous, object))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                object, [this](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    }
}

void PointerEventSystem::Press(GameObject* hovered) {
    _pressed = true;
    _data.pressPosition = _data.position;
    _data.eligibleForClick = true;
    _data.dragging = false;
    GameObject* target = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hovered, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // An object that only takes clicks still owns the press, so its click can follow.
    if (!target) target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hovered);
    // Stays null when neither a down nor a click handler was found; Release then sends no up and
    // no click.
    _press = target;
    _data.pointerPress = target;
    // Looked up apart from the press target: a button can own the press while the scroll view
    // around it owns the drag.
    _drag = ExecuteEvents::GetEventHandler<IDragHandler>(hovered);
}

void PointerEventSystem::Drag() {
    GameObject* drag = _drag.Get();
    if (!drag) return;
    bool began = false;
    if (!_data.dragging) {
        // Measures the whole way from the press, not this frame's step. With a threshold of 10, an
        // offset of (6, 8) has length 10 and begins the drag.
        if ((_data.position - _data.pressPosition).Magnitude() < _dragThreshold) return;
        began = true;
        _data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // A drag that another object took ends the press of the pressed one: no click will follow.
        if (GameObject* press = _press.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            // Forgetting the press here keeps Release from sending a second up event.
            _press.Reset();
            _data.pointerPress = nullptr;
        }
        _data.eligibleForClick = false;
    }
    // The frame that begins a drag also sends its first drag event; later frames send one only if
    // the pointer moved.
    if (began || _data.delta.SqrMagnitude() > 0)
        ExecuteEvents::Execute<IDragHandler>(_drag.Get(), [this](IDragHandler& h) { h.OnDrag(_data); });
}

void PointerEventSystem::Release(GameObject* hovered) {
    _pressed = false;
    GameObject* press = _press.Get();
    _data.pointerPress = press;
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // Searched from the object now under the pointer, so pressing one child and releasing over
    // another still clicks if both lead to the same handler.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hovered);
    if (press && press == clickHandler && _data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(_drag.Get(),
                                                [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    // Cleared only after the end-drag event, whose handlers still read the drag as running.
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.pointerPress = nullptr;
    _press.Reset();
    _drag.Reset();
}

} // namespace pr
