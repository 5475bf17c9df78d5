#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/debug/AbstractDebugSettingsPanel.h"

#include <functional>
#include <vector>

namespace quendel {

class AbstractDebugSettingsPanel;

/// The settings page: when enabled it makes each panel from its template under the spawn
/// rectangle, initialises it and lays the panels out top-down in columns; when disabled it
/// destroys them again, so each opening shows the settings as they are then.
class SettingsDebugInfo final : public pr::Component {
public:
    /// Builds one panel under the given parent; an empty template is skipped.
    using Template = std::function<AbstractDebugSettingsPanel&(pr::RectTransform& parent)>;

    SettingsDebugInfo(pr::Ref<pr::RectTransform> spawnTransform, std::vector<Template> debugSettingsPanels,
                      float columnWidth)
        : _spawnTransform(std::move(spawnTransform)), _debugSettingsPanels(std::move(debugSettingsPanels)),
          _columnWidth(columnWidth) {}

    size_t CreatedCount() const { return _createdSettingsPanel.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOut();

    pr::Ref<pr::RectTransform> _spawnTransform;
    std::vector<Template> _debugSettingsPanels;
    float _columnWidth;
    std::vector<pr::Ref<AbstractDebugSettingsPanel>> _createdSettingsPanel;
};

} // namespace quendel
