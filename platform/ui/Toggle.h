#pragma once

#include "platform/scene/Ref.h"
#include "platform/signal/Signal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace pr {

/// An on / off control: a click while interactable flips it; its graphic (the check mark) is
/// drawn only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    Signal<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ShowGraphic();

    Ref<Graphic> _graphic;
    bool _isOn = true;
    Signal<bool> _onValueChanged;
};

} // namespace pr
