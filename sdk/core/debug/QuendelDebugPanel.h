#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace quendel {

/// The SDK's debug panel: the settings page (keys masked), the log-level button, save reset and
/// test crash. It exists only in debug builds; `Open` refuses in a release build.
class QuendelDebugPanel final : public pr::Component {
public:
    static constexpr const char* LevelPlayerPrefsKey = "Quendel.Level";

    /// The panel on a canvas over the game; none in a release build.
    static QuendelDebugPanel* Open();
    /// "debug_panel_" and the stored level number (1 without one).
    static std::string Placement();

    /// Deletes every stored preference, flushes the store and quits.
    void ResetSaves();
    /// Ends the process as a crash does, for crash-report tests.
    void ForceException();
    void PressLogLevel();
    void ClosePanel();

    void SetLogLevelText(pr::Ref<pr::Text> text) { _logLevelText = std::move(text); }

private:
    void RefreshLogLevel();
    pr::Ref<pr::Text> _logLevelText;
};

/// Adds the debug installer, which binds nothing.
namespace DebugConfiguration {
void Configure();
}

} // namespace quendel
