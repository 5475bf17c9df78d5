#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Text.h"

namespace quendel {

/// The console page: shows the collected log (QuendelDebug), newest line first, and follows it.
class QuendelConsole final : public pr::Component {
public:
    explicit QuendelConsole(pr::Ref<pr::Text> text) : _text(std::move(text)) {}

    /// Empties the collected log and the page.
    void CleanConsole();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    pr::Ref<pr::Text> _text;
    pr::ScopedConnection _following;
};

} // namespace quendel
