#include "sdk/core/debug/QuendelConsole.h"

#include "platform/ui/Text.h"
#include "sdk/core/debug/ColorMarkup.h"
#include "sdk/core/debug/QuendelDebug.h"

namespace quendel {

void QuendelConsole::OnEnable() {
    Show();
    _following = QuendelDebug::OnLogMessage().Add([this](const std::string&) { Show(); });
}

void QuendelConsole::OnDisable() { _following.Disconnect(); }

void QuendelConsole::CleanConsole() {
    QuendelDebug::ClearLog();
    Show();
}

void QuendelConsole::Show() {
    // Our texts draw no markup: the colour tags of the log lines are left out of the page.
    if (pr::Text* text = _text.Get()) text->SetText(ColorMarkup::Strip(QuendelDebug::Log()));
}

} // namespace quendel
