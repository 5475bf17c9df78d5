#pragma once

#include "platform/scene/Ref.h"
#include "platform/signal/Signal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace pr {

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from the start
/// edge and a handle that sits at the value; pressing or dragging on it sets the value from the
/// pointer while it is interactable.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// The value is clamped again to the new range.
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    /// Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Signal<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    bool Set(float value, bool notify);
    float ClampValue(float value) const;
    int Axis() const;
    bool Reversed() const;
    void UpdateVisuals();
    /// The value under a screen point, measured over the handle's (or else the fill's) parent.
    void SetFromPointer(Vector2 screenPoint);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Signal<float> _onValueChanged;
};

} // namespace pr
