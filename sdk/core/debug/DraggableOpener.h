#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <string>

namespace quendel {

/// A small button that can be dragged about the screen and opens something when let go without
/// a drag. Where it was left is stored under two preference keys when a drag ends and restored when
/// it is enabled (else the default position), when it also moves last in its parent's order, so it
/// is drawn over its siblings.
class DraggableOpener : public pr::Component,
                        public pr::IBeginDragHandler,
                        public pr::IDragHandler,
                        public pr::IEndDragHandler,
                        public pr::IPointerClickHandler {
public:
    DraggableOpener(std::string positionXKey, std::string positionYKey, pr::Vector2 defaultPosition)
        : _positionXKey(std::move(positionXKey)), _positionYKey(std::move(positionYKey)),
          _defaultPosition(defaultPosition) {}

    void OnBeginDrag(const pr::PointerEventData& eventData) override;
    void OnDrag(const pr::PointerEventData& eventData) override;
    void OnEndDrag(const pr::PointerEventData& eventData) override;
    void OnPointerClick(const pr::PointerEventData& eventData) override;

    bool IsDragging() const { return _isDrag; }

protected:
    void OnEnable() override;
    void Update() override;
    /// What a release without a drag does.
    virtual void Open() = 0;

private:
    /// The position moved inside the parent's rectangle, so the opener can always be reached again
    /// (a stored position is outside input and a drag may end off the screen).
    pr::Vector2 Reachable(pr::Vector2 position) const;

    std::string _positionXKey;
    std::string _positionYKey;
    pr::Vector2 _defaultPosition;
    bool _isDrag = false;
};

} // namespace quendel
