/*
 * Fills both level texts on enable; the localised string for the number serves as the format that
 * takes the economy's level number.
 */
#include "gameplay/hud/timer/UIWidgetLevel.h"

#include "gameplay/hud/HudTexts.h"

void UIWidgetLevel::OnEnable() {
    if (pr::Text* number = _parts.textLevelNumber.Get())
        number->SetText(
            HudTexts::Format(HudTexts::Localize(_parts.localizedTextLevelNumber), _economy.LevelNumber()));
    if (pr::Text* title = _parts.textLevel.Get())
        title->SetText(HudTexts::Localize(_parts.localizedTextLevel));
}
