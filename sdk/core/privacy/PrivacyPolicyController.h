#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/privacy/PrivacyPolicyTexts.h"
#include "sdk/core/privacy/PrivacyWindowView.h"
#include "sdk/core/utilities/ScreenOrientationService.h"

#include <optional>
#include <string>

namespace quendel {

class IPrivacyPolicyService;
class ScreenUtility;

/// The privacy window: keeps its panel inside the safe area, picks the portrait or the landscape
/// layout by the safe area's width, fills the texts and wires the buttons.
class PrivacyPolicyController final : public pr::Component {
public:
    static constexpr int DefaultLandscapeStartWidth = 481;

    struct Parts {
        pr::Ref<pr::RectTransform> safeAreaRect;
        pr::Ref<PrivacyWindowView> portraitWindow, landscapeWindow;
        std::string defaultIcon;
        int landscapeStartWidth = DefaultLandscapeStartWidth;
    };

    explicit PrivacyPolicyController(Parts parts) : _parts(std::move(parts)) {}

    /// Runs without a player (headless, the demo, CI) accept the window as soon as it opens, through
    /// the accept button's own path; `reason` names the switch in the log.
    static void AcceptForThisRun(std::string reason);
    static void ClearRunAcceptance();

    static PrivacyPolicyTexts GetDefaultTexts();
    /// Which text the description shows.
    static const std::string& DescriptionFor(const PrivacyPolicyTexts& texts, bool isTcfNeeded,
                                             bool isGdprAccepted);
    /// The layout a safe area this wide uses.
    static bool UsesLandscape(float safeWidth, int landscapeStartWidth) {
        return safeWidth >= landscapeStartWidth;
    }

    PrivacyWindowView* ActiveWindow() const { return _currentActiveWindow.Get(); }
    void AcceptPrivatePolicy();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTexts(PrivacyWindowView* view);
    void UpdateView();
    void UpdateSafeArea();
    void UpdatePopupRect();
    void Attach(PrivacyWindowView& view);
    void Detach(PrivacyWindowView& view);

    Parts _parts;
    IPrivacyPolicyService* _privacyPolicyService = nullptr;
    ScreenUtility* _screenUtility = nullptr;
    PrivacyPolicyTexts _privacyPolicyTexts;
    pr::Ref<PrivacyWindowView> _currentActiveWindow;
    // End safely also when the SDK root goes before this window at shut-down.
    pr::ScopedConnection _orientationChanged, _sizeChanged;
    pr::ScopedConnection _accept, _privacy, _terms;
    bool _runAcceptanceDone = false;
};

} // namespace quendel
