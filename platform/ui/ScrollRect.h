#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/Signal.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace pr {

/// A view on a larger content: dragging moves the content along the allowed axes, always kept so
/// that it covers the viewport (a content smaller than the viewport stays at its top-left).
/// The content is a child of the viewport; the viewport defaults to the scroll view's own rectangle
/// (put a RectMask on it to clip what lies outside).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }

    /// 0 shows the left (bottom) end of the content, 1 the right (top) end; 0 when it fits.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Raised with the normalized position whenever a drag or a set moves the content.
    Signal<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    /// How far the content could move along each axis (content size minus viewport size, at least 0).
    Vector2 Travel() const;
    /// The content's lower-left corner in the viewport's space.
    Vector2 ContentMinInViewport() const;
    /// Moves the content by a viewport-space offset clamped to its travel.
    void MoveContentBy(Vector2 viewportDelta);
    Vector2 PointerInViewport(Vector2 screenPoint) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    Vector2 _lastPointer;
    Signal<Vector2> _onValueChanged;
};

} // namespace pr
