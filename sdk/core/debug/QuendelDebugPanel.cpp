/*
 * Runs the debug panel once its layout has built it: it switches pages, passes button presses on
 * to the ads, logging, preference and crash services, and keeps the availability labels in step
 * with one auto-update flag. Open finds or builds the panel; the layout hands over the labels,
 * pages and log-level text through the setters, and Start then wires up the ads page. The flag is
 * static, so a panel closed and opened again starts with the last choice. Widgets are held as
 * references and checked at use, so a missing one is skipped.
 */
#include "sdk/core/debug/QuendelDebugPanel.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/debug/ButtonsComponent.h"
#include "sdk/core/debug/LoggingSettingsDebugPanel.h"
#include "sdk/core/debug/QuendelDebugPanelLayout.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/AppUtility.h"

namespace quendel {

bool QuendelDebugPanel::_autoUpdateAdsStatus = true;

std::string QuendelDebugPanel::Placement() {
    // With a stored level of 7 this gives "debug_panel_7".
    return "debug_panel_" + std::to_string(SdkEnvironment::Preferences().GetInt(LevelPlayerPrefsKey, 1));
}

QuendelDebugPanel* QuendelDebugPanel::Open() {
    if (!pr::BuildFlags::IsDebugBuild()) {
        Quendel::Logger().LogWarning("The debug panel exists only in debug builds");
        return nullptr;
    }
    QuendelDebugPanel* open = pr::FindObjectOfType<QuendelDebugPanel>();
    // A panel closed a moment ago can still be found while its destruction is pending; it is
    // passed over and a new one is built.
    if (open && !open->GetGameObject().IsDestroyRequested()) return open;
    QuendelDebugPanel& panel = QuendelDebugPanelLayout::Build();
    // The layout creates the log-level text empty, so it is filled here, after the build has
    // handed it over.
    panel.RefreshLogLevel();
    return &panel;
}

void QuendelDebugPanel::SetAdsStatus(std::vector<AvailabilityLabelByAdType> labels,
                                     pr::Ref<ToggleButton> autoUpdateToggle) {
    _availabilityLabelsByType = std::move(labels);
    _adsStatusAutoUpdateToggle = std::move(autoUpdateToggle);
}

void QuendelDebugPanel::Start() {
    if (ToggleButton* toggle = _adsStatusAutoUpdateToggle.Get()) {
        // The toggle takes the kept value before the handler is added, so setting it up does not
        // count as a change by the user.
        toggle->SetIsEnabled(_autoUpdateAdsStatus);
        _autoUpdateChanged =
            toggle->OnIsEnabledChanged().Add([this](bool value) { ToggleAdsStatusAutoUpdate(value); });
    }
    for (const AvailabilityLabelByAdType& entry : _availabilityLabelsByType)
        if (AvailabilityLabel* label = entry.label.Get()) {
            // Copied out so that the label's query does not depend on the list entry, which a
            // later SetAdsStatus would replace.
            const AdType type = entry.adType;
            // The placement is worked out at each query, so a change of the stored level is picked
            // up without building the panel again.
            label->Initialize([type] { return QuendelAdvertising::IsAdAvailable(type, Placement()); },
                              _autoUpdateAdsStatus);
        }
}

void QuendelDebugPanel::ToggleAdsStatusAutoUpdate(bool value) {
    if (value == _autoUpdateAdsStatus) return;
    _autoUpdateAdsStatus = value;
    for (const AvailabilityLabelByAdType& entry : _availabilityLabelsByType)
        if (AvailabilityLabel* label = entry.label.Get()) label->SetAutoUpdatingEnabled(value);
}

void QuendelDebugPanel::ShowInterstitial() { QuendelAdvertising::ShowInterstitialVideo(Placement()); }
void QuendelDebugPanel::ShowRewarded() { QuendelAdvertising::ShowRewardVideo(Placement()); }
void QuendelDebugPanel::DisplayBanner() { QuendelAdvertising::DisplayBanner(Placement()); }
void QuendelDebugPanel::HiddeBanner() { QuendelAdvertising::HideBanner(); }
void QuendelDebugPanel::IronSourceValidation() { QuendelAdvertising::ValidateIntegration(); }

void QuendelDebugPanel::OpenView(int id) {
    // Checked before anything changes: with three pages, -1 and 3 are turned away and the current
    // page stays as it was.
    if (id < 0 || id >= static_cast<int>(_panels.size())) {
        Quendel::Logger().LogWarning("The debug panel has no page " + std::to_string(id));
        return;
    }
    _currentView = id;
    for (size_t i = 0; i < _panels.size(); ++i)
        if (pr::GameObject* page = _panels[i].Get()) page->SetActive(static_cast<int>(i) == id);
    // Marks the tab here too, so a page opened from code and one opened by its tab look the same.
    if (auto* tabs = GetGameObject().GetComponent<ButtonsComponent>()) tabs->Select(static_cast<size_t>(id));
}

void QuendelDebugPanel::RefreshLogLevel() {
    pr::Text* text = _logLevelText.Get();
    if (!text) return;
    const LoggingSettings& logging = Quendel::GetSettings()._loggingSettings;
    text->SetText(LoggingSettingsDebugPanel::Text(logging));
    // The ink colour is passed as the text's own, so the row returns to it when no override is
    // stored.
    text->SetColor(LoggingSettingsDebugPanel::TextColor(logging, pr::clients::PanelKit::kInk));
}

void QuendelDebugPanel::PressLogLevel() {
    LoggingSettingsDebugPanel::PressNextLevel(Quendel::GetSettings()._loggingSettings);
    RefreshLogLevel();
}

void QuendelDebugPanel::ResetSaves() {
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    store.DeleteAll();
    // Flushed before the quit is requested, so the deletion does not rely on a later save during
    // shutdown.
    store.Flush();
    // Without a running engine the preferences are still deleted, but there is nothing to quit.
    if (pr::Engine* engine = pr::Engine::TryCurrent()) engine->RequestQuit();
}

void QuendelDebugPanel::ForceException() {
    // Does nothing when the service is not registered.
    if (AppUtility* app = Quendel::GetServiceLocator().Resolve<AppUtility>())
        app->ForceCrash("QuendelSDK Test Crash");
}

void QuendelDebugPanel::ClosePanel() { GetGameObject().Destroy(); }

} // namespace quendel
