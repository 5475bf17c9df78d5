/*
 * Opens the debug console in debug builds and switches its pages. Opening reuses a console that is
 * already in the scene, or builds one, and then turns it to the wanted tab. Page and tab button
 * share one index, so a switch changes both together.
 */
#include "sdk/core/debug/game/DebugConsolePanel.h"

#include "platform/log/Log.h"
#include "platform/loop/BuildFlags.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/debug/ButtonsComponent.h"
#include "sdk/core/debug/game/DebugConsoleLayout.h"

#include <string>

namespace DebugPanel {

DebugConsolePanel* DebugConsolePanel::Open(int tab) {
    if (!pr::BuildFlags::IsDebugBuild()) {
        pr::Log::Warning("The debug console exists only in debug builds");
        return nullptr;
    }
    DebugConsolePanel* console = pr::FindObjectOfType<DebugConsolePanel>();
    // A console whose destruction was requested can still be found by the search; turning it to a
    // tab would show something about to vanish, so a new one is built.
    if (!console || console->GetGameObject().IsDestroyRequested()) console = &DebugConsoleLayout::Build();
    console->ShowTab(tab);
    return console;
}

void DebugConsolePanel::ShowTab(int tab) {
    // With eight pages the valid tabs are 0 to 7; 8 or -1 falls back to 0.
    if (tab < 0 || tab >= static_cast<int>(_parts.pages.size())) {
        pr::Log::Warning("The debug console has no tab " + std::to_string(tab) + "; the first one is shown");
        tab = 0;
    }
    _currentTab = tab;
    for (size_t i = 0; i < _parts.pages.size(); ++i)
        if (pr::GameObject* page = _parts.pages[i].Get()) page->SetActive(static_cast<int>(i) == tab);
    if (quendel::ButtonsComponent* tabs = _parts.tabs.Get()) tabs->Select(static_cast<size_t>(tab));
}

void DebugConsolePanel::Close() { GetGameObject().Destroy(); }

} // namespace DebugPanel
