#include "sdk/core/debug/QuendelDebugPanel.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/debug/DebugSettingsRows.h"
#include "sdk/core/debug/LoggingSettingsDebugPanel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/AppUtility.h"

namespace quendel {

namespace PanelKit = pr::clients::PanelKit;

std::string QuendelDebugPanel::Placement() {
    return "debug_panel_" + std::to_string(SdkEnvironment::Preferences().GetInt(LevelPlayerPrefsKey, 1));
}

QuendelDebugPanel* QuendelDebugPanel::Open() {
    if (!pr::BuildFlags::IsDebugBuild()) {
        Quendel::Logger().LogWarning("The debug panel exists only in debug builds");
        return nullptr;
    }
    pr::GameObject& root = PanelKit::Overlay("QuendelDebugPanel", PanelKit::kSortingOrder - 1);
    auto& panel = root.AddComponent<QuendelDebugPanel>();
    pr::Transform& frame = PanelKit::Panel(root.GetTransform(), {520, 920}).GetTransform();
    std::string text;
    for (const DebugRow& row : DebugSettingsRows(Quendel::GetSettings()))
        text += row.panel + " / " + row.label + ": " + row.value + "\n";
    PanelKit::Label(frame, "Settings", text, 13, PanelKit::kInk, {0, 90}, {490, 700});
    panel.SetLogLevelText(pr::Ref<pr::Text>(
        PanelKit::Label(frame, "LogLevel", "", 20, PanelKit::kInk, {-120, -320}, {220, 40})));
    PanelKit::FilledButton(frame, "NextLogLevel", "Log level", PanelKit::kAccent, pr::Color::White(),
                           {120, -320}, {200, 48}, [&panel] { panel.PressLogLevel(); });
    PanelKit::FilledButton(frame, "ResetSaves", "Reset saves", pr::Color::FromBytes(210, 90, 60),
                           pr::Color::White(), {-130, -390}, {230, 56}, [&panel] { panel.ResetSaves(); });
    PanelKit::FilledButton(frame, "ForceException", "Test crash", pr::Color::FromBytes(150, 40, 40),
                           pr::Color::White(), {130, -390}, {230, 56}, [&panel] { panel.ForceException(); });
    PanelKit::FilledButton(frame, "Close", "Close", pr::Color::White(), pr::Color::Black(), {190, 430},
                           {110, 44}, [&panel] { panel.ClosePanel(); });
    panel.RefreshLogLevel();
    return &panel;
}

void QuendelDebugPanel::RefreshLogLevel() {
    pr::Text* text = _logLevelText.Get();
    if (!text) return;
    const LoggingSettings& logging = Quendel::GetSettings()._loggingSettings;
    text->SetText(LoggingSettingsDebugPanel::Text(logging));
    text->SetColor(LoggingSettingsDebugPanel::TextColor(logging, PanelKit::kInk));
}

void QuendelDebugPanel::PressLogLevel() {
    LoggingSettingsDebugPanel::PressNextLevel(Quendel::GetSettings()._loggingSettings);
    RefreshLogLevel();
}

void QuendelDebugPanel::ResetSaves() {
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    store.DeleteAll();
    store.Flush();
    if (pr::Engine* engine = pr::Engine::TryCurrent()) engine->RequestQuit();
}

void QuendelDebugPanel::ForceException() {
    if (AppUtility* app = Quendel::GetServiceLocator().Resolve<AppUtility>())
        app->ForceCrash("QuendelSDK Test Crash");
}

void QuendelDebugPanel::ClosePanel() { GetGameObject().Destroy(); }

} // namespace quendel
