#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace pr {

/// The tints a control gives its target graphic in each state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
};

/// The base of controls: an interactable flag (also switched off by canvas groups above), the
/// state the pointer gives it (hovered, pressed), and a colour transition on its target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// The own flag, and no canvas group above switches interaction off.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    SelectionState CurrentState() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    /// Canvas groups change without telling their controls, so the tint is brought up to date each frame.
    void Update() override { ApplyTransition(); }
    void ApplyTransition();

private:
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    bool _interactable = true;
    bool _targetChosen = false;
    bool _pointerDown = false;
    bool _pointerInside = false;
};

} // namespace pr
