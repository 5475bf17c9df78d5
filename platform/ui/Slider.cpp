/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. A pointer
 * position becomes a fraction of the track, then a value, and ends in Set, the common path that
 * clamps, stores, redraws and notifies. Setters that alter how a value maps to a position redraw
 * on their own, because Set does nothing for an unchanged value.
 */
#include "platform/ui/Slider.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace pr {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAlong(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
} // namespace

void Slider::SetRange(float minValue, float maxValue) {
    // Written as a negation so that a NaN bound, which fails every ordered comparison, is refused
    // too.
    if (!(minValue <= maxValue)) {
        Log::Warning("Slider: a range needs its minimum at or below its maximum; kept as it was");
        return;
    }
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
    // Needed even if the value stays: 5 sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the minimum.
    return _maxValue == _minValue ? 0.0f : (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::Clamp01(value)));
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

bool Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    if (clamped == _value) return false;
    _value = clamped;
    // Redrawn before the event, so listeners find the anchors already matching the new value.
    UpdateVisuals();
    if (notify) _onValueChanged.Emit(_value);
    return true;
}

float Slider::ClampValue(float value) const {
    // NaN would pass through a clamp and never equal the stored value, so it is replaced by the
    // minimum.
    float clamped = Mathf::Clamp(std::isnan(value) ? _minValue : value, _minValue, _maxValue);
    return _wholeNumbers ? std::round(clamped) : clamped;
}

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    float normalized = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        // The fill grows from the start edge: at 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed. The other axis stays fully stretched.
        if (Reversed())
            SetAlong(min, axis, 1 - normalized);
        else
            SetAlong(max, axis, normalized);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        float at = Reversed() ? 1 - normalized : normalized;
        // Equal anchors on the slider's axis pin the handle to one point of its parent.
        SetAlong(min, axis, at);
        SetAlong(max, axis, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform* moving = _handleRect ? _handleRect.Get() : _fillRect.Get();
    // Anchors are fractions of the parent, so measuring the pointer over that same parent puts the
    // handle under it.
    auto* area = moving ? dynamic_cast<RectTransform*>(moving->Parent()) : nullptr;
    if (!area) return;
    Rect rect = area->GetRect();
    int axis = Axis();
    float size = Along(rect.Size(), axis);
    if (size <= 0) return;
    Vector3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, area->Position().z});
    // With the area starting at -100 and 200 long, a pointer at -50 gives 0.25, or 0.75 when
    // reversed.
    float fraction = Mathf::Clamp01((Along({local.x, local.y}, axis) - Along(rect.Min(), axis)) / size);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

} // namespace pr
