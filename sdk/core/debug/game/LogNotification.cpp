/*
 * Keeps a log listener only while the component is enabled and drains it once per frame into two
 * running counts, redrawing the texts when a count has changed.
 */
#include "sdk/core/debug/game/LogNotification.h"

#include "platform/ui/Text.h"

#include <string>

namespace DebugPanel {

void LogNotification::OnEnable() {
    _listener = std::make_unique<quendel::EngineLogListener>();
    Show();
}

// The counts survive a disable; only ResetLogCount sets them back to zero.
void LogNotification::OnDisable() { _listener.reset(); }

void LogNotification::Update() {
    if (!_listener) return;
    bool changed = false;
    for (const quendel::EngineLogLine& line : _listener->Drain()) {
        // Levels above Error count as errors too; those below Warning are ignored and cause no
        // redraw.
        if (line.level >= pr::LogLevel::Error)
            ++_errors, changed = true;
        else if (line.level == pr::LogLevel::Warning)
            ++_warnings, changed = true;
    }
    if (changed) Show();
}

void LogNotification::ResetLogCount() {
    _errors = 0;
    _warnings = 0;
    Show();
}

void LogNotification::Show() {
    if (pr::Text* text = _errorsText.Get()) text->SetText(std::to_string(_errors));
    if (pr::Text* text = _warningsText.Get()) text->SetText(std::to_string(_warnings));
}

} // namespace DebugPanel
