#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Text.h"
#include "sdk/ads/AdType.h"
#include "sdk/core/debug/AvailabilityLabel.h"
#include "sdk/core/debug/ToggleButton.h"

#include <string>
#include <vector>

namespace quendel {

/// The SDK's debug panel: a page of per-module settings panels (keys and tokens masked), a page of
/// tools (the log level, save reset, test crash, versions) and a page of ad tests (live
/// availability of each ad type, show and hide buttons, the integration check). It exists only in
/// debug builds; `Open` refuses in a release build.
class QuendelDebugPanel final : public pr::Component {
public:
    static constexpr const char* LevelPlayerPrefsKey = "Quendel.Level";

    /// The panel on a canvas over the game (the one already open, if any); none in a release build.
    static QuendelDebugPanel* Open();
    /// "debug_panel_" and the stored level number (1 without one).
    static std::string Placement();

    /// An availability label and the ad type it follows.
    struct AvailabilityLabelByAdType {
        AdType adType;
        pr::Ref<AvailabilityLabel> label;
    };

    /// Whether the availability labels follow the ads every frame; shared by every panel of the run.
    static bool AutoUpdateAdsStatus() { return _autoUpdateAdsStatus; }
    /// Back to following the ads, for the next run.
    static void EndRun() { _autoUpdateAdsStatus = true; }
    /// A new value is kept for the run and given to every label.
    void ToggleAdsStatusAutoUpdate(bool value);
    void ShowInterstitial();
    void ShowRewarded();
    void DisplayBanner();
    void HiddeBanner();
    /// The mediation service's integration check.
    void IronSourceValidation();
    void SetAdsStatus(std::vector<AvailabilityLabelByAdType> labels, pr::Ref<ToggleButton> autoUpdateToggle);

    /// Shows page `id` and hides the others; an id with no page is logged and changes nothing.
    void OpenView(int id);
    int CurrentView() const { return _currentView; }
    /// Deletes every stored preference, flushes the store and quits.
    void ResetSaves();
    /// Ends the process as a crash does, for crash-report tests.
    void ForceException();
    void PressLogLevel();
    void ClosePanel();

    void SetLogLevelText(pr::Ref<pr::Text> text) { _logLevelText = std::move(text); }
    void SetPanels(std::vector<pr::Ref<pr::GameObject>> panels) { _panels = std::move(panels); }

protected:
    void Start() override;

private:
    void RefreshLogLevel();
    static bool _autoUpdateAdsStatus;
    std::vector<AvailabilityLabelByAdType> _availabilityLabelsByType;
    pr::Ref<ToggleButton> _adsStatusAutoUpdateToggle;
    pr::ScopedConnection _autoUpdateChanged;
    pr::Ref<pr::Text> _logLevelText;
    std::vector<pr::Ref<pr::GameObject>> _panels;
    int _currentView = 0;
};

/// Adds the debug installer, which binds nothing, and in debug builds the debug overlay.
namespace DebugConfiguration {
void Configure();
}

} // namespace quendel
