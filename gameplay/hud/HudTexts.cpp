/*
 * Looks terms up in the current interface's localization and fills numbers into formats, returning
 * the input text when there is nothing to look up or replace.
 */
#include "gameplay/hud/HudTexts.h"

#include "platform/ui/UISystem.h"

namespace HudTexts {

std::string Localize(std::string_view term) {
    if (pr::UISystem* ui = pr::UISystem::TryCurrent()) return ui->GetLocalization().Get(term);
    return std::string(term);
}

std::string Format(std::string_view format, int value) {
    constexpr std::string_view placeholder = "{0}";
    const std::string number = std::to_string(value);
    std::string text;
    size_t from = 0;
    // The search goes on behind each placeholder of `format`, so inserted digits are not scanned:
    // "{0}/{0}" with 5 gives "5/5".
    for (size_t at = format.find(placeholder); at != std::string_view::npos;
         at = format.find(placeholder, from)) {
        text.append(format.substr(from, at - from)).append(number);
        from = at + placeholder.size();
    }
    return text.append(format.substr(from));
}

} // namespace HudTexts
