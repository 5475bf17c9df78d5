/*
 * Picks the collected log lines that fit one page and writes them as plain text into its label.
 * Enabling the page draws it and subscribes to new messages. Each message redraws the text from
 * the collected entries, until disabling ends the subscription.
 */
#include "sdk/core/debug/game/ConsoleLogPage.h"

#include "platform/ui/Text.h"
#include "sdk/core/debug/ColorMarkup.h"
#include "sdk/core/debug/QuendelDebug.h"
#include "sdk/core/logging/Logger.h"

namespace DebugPanel {

bool ConsoleLogPage::Accepts(Filter filter, const quendel::EngineLogLine& line) {
    switch (filter) {
    case Filter::Warnings:
        return line.level >= pr::LogLevel::Warning;
    case Filter::Errors:
        return line.level >= pr::LogLevel::Error;
    case Filter::Sdk:
    case Filter::GameEvents: {
        const std::string mark = std::string(quendel::Logger::Label) + ":";
        // Colour markup is stripped first, since a tag in front would move the label away from
        // position 0.
        const bool fromSdk = quendel::ColorMarkup::Strip(line.text).rfind(mark, 0) == 0;
        // The two filters are opposites: a line that starts with the label passes for Sdk and
        // fails for GameEvents, and any other line the reverse.
        return (filter == Filter::Sdk) == fromSdk;
    }
    }
    return false;
}

void ConsoleLogPage::OnEnable() {
    Show();
    _following = quendel::QuendelDebug::OnLogMessage().Add([this](const std::string&) { Show(); });
}

void ConsoleLogPage::OnDisable() { _following.Disconnect(); }

void ConsoleLogPage::Show() {
    std::string text;
    for (const quendel::EngineLogLine& line : quendel::QuendelDebug::Entries())
        if (Accepts(_filter, line)) text += quendel::ColorMarkup::Strip(line.text) + "\n";
    if (pr::Text* label = _text.Get()) label->SetText(text);
}

} // namespace DebugPanel
