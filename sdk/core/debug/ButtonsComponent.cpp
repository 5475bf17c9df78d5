/*
 * Connects each button's click to Select, which recolours the whole row, so at most one button
 * looks selected.
 */
#include "sdk/core/debug/ButtonsComponent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace quendel {

void ButtonsComponent::OnEnable() {
    // The captured i is the position in _buttons even when an empty reference is skipped, so it
    // matches the index Select compares.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (pr::Button* button = _buttons[i].Get())
            _clicks.emplace_back(button->OnClick().Connect([this, i] { Select(i); }));
}

void ButtonsComponent::OnDisable() { _clicks.clear(); }

void ButtonsComponent::Select(size_t index) {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (pr::Button* button = _buttons[i].Get())
            if (auto* image = button->GetGameObject().GetComponent<pr::UIImage>())
                image->SetColor(i == index ? _selected : _plain);
}

} // namespace quendel
