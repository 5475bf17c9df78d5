/*
 * Fills the settings page when it is enabled and empties it when it is disabled. Panels are
 * initialised before the layout runs, because their height depends on their content. They are held
 * as references, so one that was destroyed elsewhere is passed over.
 */
#include "sdk/core/debug/SettingsDebugInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/debug/AbstractDebugSettingsPanel.h"

namespace quendel {

void SettingsDebugInfo::OnEnable() {
    pr::RectTransform* spawn = _spawnTransform.Get();
    if (!spawn) return;
    for (const Template& make : _debugSettingsPanels) {
        if (!make) continue;
        AbstractDebugSettingsPanel& panel = make(*spawn);
        panel.Initialize();
        _createdSettingsPanel.emplace_back(panel);
    }
    LayOut();
}

void SettingsDebugInfo::OnDisable() {
    for (const pr::Ref<AbstractDebugSettingsPanel>& panel : _createdSettingsPanel)
        if (AbstractDebugSettingsPanel* live = panel.Get()) live->GetGameObject().Destroy();
    _createdSettingsPanel.clear();
}

void SettingsDebugInfo::LayOut() {
    const pr::RectTransform* spawn = _spawnTransform.Get();
    const float pageHeight = spawn ? spawn->Size().y : 0;
    float x = 0, y = 0;
    for (const pr::Ref<AbstractDebugSettingsPanel>& ref : _createdSettingsPanel) {
        AbstractDebugSettingsPanel* panel = ref.Get();
        if (!panel) continue;
        auto* rect = dynamic_cast<pr::RectTransform*>(&panel->GetGameObject().GetTransform());
        if (!rect) continue;
        // The width first: wrapped rows make a panel taller, and the height is measured at this width.
        rect->SetPlacement({0, 1}, {0, 1}, {0, 1}, {x, -y}, {_columnWidth - 8, 0});
        const float height = panel->Height();
        // A panel that would cross the bottom of the page starts the next column: on a page 300
        // high with 200 used, a panel of 120 would end at 320 and moves. The test on y keeps a
        // panel taller than the page at the top of its column instead of leaving an empty column
        // before it.
        if (y > 0 && y + height > pageHeight) x += _columnWidth, y = 0;
        rect->SetPlacement({0, 1}, {0, 1}, {0, 1}, {x, -y}, {_columnWidth - 8, height});
        y += height;
    }
}

} // namespace quendel
