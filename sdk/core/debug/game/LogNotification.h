#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "sdk/core/debug/EngineLogListener.h"

#include <memory>

namespace DebugPanel {

/// Counts the engine's log lines while enabled: errors, assertions and exceptions as errors,
/// warnings as warnings, and shows both counts.
class LogNotification final : public pr::Component {
public:
    LogNotification(pr::Ref<pr::Text> errorsText, pr::Ref<pr::Text> warningsText)
        : _errorsText(std::move(errorsText)), _warningsText(std::move(warningsText)) {}

    void ResetLogCount();
    int Errors() const { return _errors; }
    int Warnings() const { return _warnings; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show();

    pr::Ref<pr::Text> _errorsText;
    pr::Ref<pr::Text> _warningsText;
    std::unique_ptr<quendel::EngineLogListener> _listener;
    int _errors = 0;
    int _warnings = 0;
};

} // namespace DebugPanel
