#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace pr {

class RectTransform;

/// The root of a screen-space interface drawn over the world. Its rectangle covers the screen in
/// canvas units (screen pixels divided by the scale factor of a CanvasScaler on the same object),
/// so world positions below it are screen pixels from the lower-left. Canvases draw in rising
/// sorting order (equal orders in the order they were enabled); within a canvas later siblings
/// draw over earlier ones. A canvas below another canvas is part of that one and adds nothing.
class Canvas : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The scale applied at the last fit (1 until then).
    float ScaleFactor() const { return _scaleFactor; }
    /// Null when the object was made with a plain transform (an authoring fault, logged at awake).
    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;

    /// Sizes and places the rectangle for `screenSize` pixels.
    void FitToScreen(Vector2 screenSize);
    /// Set by the interface system when it starts following this canvas.
    uint64_t EnableSequence() const { return _enableSequence; }
    void SetEnableSequence(uint64_t sequence) { _enableSequence = sequence; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    uint64_t _enableSequence = 0;
    bool _registered = false;
};

} // namespace pr
