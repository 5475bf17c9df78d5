#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Text.h"
#include "sdk/core/debug/EngineLogListener.h"

namespace DebugPanel {

/// A console page that shows part of the collected log, newest first, and follows it while shown.
class ConsoleLogPage final : public pr::Component {
public:
    enum class Filter { Warnings, Errors, Sdk, GameEvents };

    ConsoleLogPage(Filter filter, pr::Ref<pr::Text> text) : _filter(filter), _text(std::move(text)) {}

    /// Warnings: warnings and worse; errors: errors and exceptions; the SDK's lines are those its
    /// logger wrote ("Quendel:" first), the game's events every other line.
    static bool Accepts(Filter filter, const quendel::EngineLogLine& line);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Filter _filter;
    pr::Ref<pr::Text> _text;
    pr::ScopedConnection _following;
};

} // namespace DebugPanel
