/*
 * Drives the privacy window from opening to acceptance. Awake resolves the services, fills both
 * layouts and hides them; Start and each orientation or size change then refit the safe area and
 * show the layout that suits its width. Only the layout on screen has its buttons connected. Its
 * accept button and the run-wide acceptance both end in AcceptPrivatePolicy, which passes the
 * decision to the privacy service.
 */
#include "sdk/core/privacy/PrivacyPolicyController.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "sdk/core/privacy/PrivacyWindowView.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/ScreenUtility.h"

#include <cmath>

namespace quendel {

namespace {
// One value shared by all windows of the process, created at first use, so a reason can be set
// before a window exists. It stays until cleared, so a window opened later is accepted too.
std::optional<std::string>& RunAcceptance() {
    static std::optional<std::string> reason;
    return reason;
}
} // namespace

void PrivacyPolicyController::AcceptForThisRun(std::string reason) { RunAcceptance() = std::move(reason); }
void PrivacyPolicyController::ClearRunAcceptance() { RunAcceptance().reset(); }

PrivacyPolicyTexts PrivacyPolicyController::GetDefaultTexts() {
    // Adjacent literals join with nothing between them, so the space at the end of a piece is what
    // keeps two words apart.
    return PrivacyPolicyTexts(
        "Thanks for choosing this game",
        "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, "
        "which "
        "explains what information of yours we process, how we process your information, the privacy rights "
        "available to you, and instructions on exercising such privacy rights.\n\nBy tapping the "
        "\u201CContinue\u201D "
        "button, you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.",
        "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, "
        "which "
        "explains what information of yours we process, how we process your information, the privacy rights "
        "available to you, and instructions on exercising such privacy rights.\n\nTap the "
        "\u201CContinue\u201D button "
        "to select your privacy choices before you start the game. You can change your selection later in "
        "the "
        "Privacy Settings section in the game settings menu.\n\nBy tapping the \u201CContinue\u201D button "
        "and "
        "setting up your privacy choices, you confirm that you acknowledge and accept our Terms of Use and "
        "Privacy "
        "Policy.",
        "Privacy Policy", "Terms of Use", "Continue",
        "To be consistent with data protection laws in the EU, we are asking you to take a moment to review "
        "our "
        "Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains "
        "what "
        "information of yours we process, how we process your information, the privacy rights available to "
        "you, "
        "and instructions on exercising such privacy rights.\n\nTap the \u201CContinue\u201D button to "
        "select your "
        "privacy choices before you start the game. You can change your selection later in the Privacy "
        "Settings "
        "section in the game settings menu.\n\nBy tapping the \u201CContinue\u201D button and setting up "
        "your "
        "privacy choices, you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.");
}

const std::string& PrivacyPolicyController::DescriptionFor(const PrivacyPolicyTexts& texts, bool isTcfNeeded,
                                                           bool isGdprAccepted) {
    // The result refers into `texts`, which must outlive it. The GDPR flag counts only when TCF is
    // needed: needed and accepted gives the default-to-TCF text, needed and not accepted the TCF
    // text, and not needed the default text whatever the second flag says.
    if (!isTcfNeeded) return texts.DefaultDescription;
    return isGdprAccepted ? texts.DefaultToTcfDescription : texts.TcfDescription;
}

void PrivacyPolicyController::Awake() {
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    _privacyPolicyService = locator.Resolve<IPrivacyPolicyService>();
    const PrivacyPolicyTexts* bound = locator.Resolve<PrivacyPolicyTexts>();
    _privacyPolicyTexts = bound ? *bound : GetDefaultTexts();
    if (auto* orientation = locator.Resolve<IScreenOrientationService>()) {
        _orientationChanged =
            orientation->OnOrientationChanged().Add([this](ScreenOrientation) { UpdateView(); });
        _sizeChanged = orientation->OnScreenSizeChanged().Add([this](pr::Vector2) { UpdateView(); });
    }
    _screenUtility = locator.Resolve<ScreenUtility>();
    const std::string icon = Quendel::GetSettings().AppIconTexture;
    // Either layout may be missing. Both start inactive, and UpdatePopupRect is what turns one on.
    for (PrivacyWindowView* view : {_parts.portraitWindow.Get(), _parts.landscapeWindow.Get()}) {
        if (!view) continue;
        SetTexts(view);
        view->SetAppIcon(icon.empty() ? _parts.defaultIcon : icon);
        view->GetGameObject().SetActive(false);
    }
}

void PrivacyPolicyController::SetTexts(PrivacyWindowView* view) {
    // Without a privacy service both flags are false, which selects the default description. The
    // texts are set once, from Awake, so a later change of these answers does not alter an open
    // window.
    const bool tcfNeeded = _privacyPolicyService && _privacyPolicyService->IsTcfGdprNeeded();
    const bool accepted = _privacyPolicyService && _privacyPolicyService->IsGdprAccepted();
    view->SetHeaderText(_privacyPolicyTexts.Header);
    view->SetDescriptionText(DescriptionFor(_privacyPolicyTexts, tcfNeeded, accepted));
    view->SetPrivacyPolicyLinkText(_privacyPolicyTexts.PrivacyPolicyLinkText);
    view->SetTermsLinkText(_privacyPolicyTexts.TermsOfUseLinkText);
    view->SetAcceptText(_privacyPolicyTexts.AcceptButton);
}

void PrivacyPolicyController::Start() { UpdateView(); }

void PrivacyPolicyController::Update() {
    // Checked every frame, so a reason set after the window opened still takes effect. The flag
    // limits it to one acceptance per window.
    if (_runAcceptanceDone || !RunAcceptance()) return;
    _runAcceptanceDone = true;
    Quendel::Logger().LogInfo("The privacy window is accepted for this run by " + *RunAcceptance());
    AcceptPrivatePolicy();
}

void PrivacyPolicyController::UpdateView() {
    // The safe area comes first, because the layout choice reads the width that it sets.
    UpdateSafeArea();
    UpdatePopupRect();
}

void PrivacyPolicyController::UpdateSafeArea() {
    pr::RectTransform* safe = _parts.safeAreaRect.Get();
    if (!safe) return;
    const pr::Vector2 screen = ScreenOrientationService::CurrentScreenSize();
    const Insets insets = _screenUtility ? _screenUtility->GetScreenInsets() : Insets{};
    // Insets become fractions of the screen, with their sign ignored. On a 1000 by 2000 screen
    // with 100 at the top and 50 at the bottom, the vertical anchors run from 0.025 to 0.95.
    safe->SetAnchors({std::fabs(insets.Left / screen.x), std::fabs(insets.Bottom / screen.y)},
                     {1 - std::fabs(insets.Right / screen.x), 1 - std::fabs(insets.Top / screen.y)});
    // With a zero size delta the panel's size comes from its anchors alone.
    safe->SetSizeDelta({0, 0});
}

void PrivacyPolicyController::UpdatePopupRect() {
    pr::RectTransform* safe = _parts.safeAreaRect.Get();
    PrivacyWindowView* portrait = _parts.portraitWindow.Get();
    PrivacyWindowView* landscape = _parts.landscapeWindow.Get();
    // With the default start width of 481, a safe area 480 wide takes portrait and one 481 wide
    // takes landscape. If only one layout exists it is used at any width, and without a safe area
    // portrait is preferred.
    const bool useLandscape = safe && landscape && UsesLandscape(safe->Size().x, _parts.landscapeStartWidth);
    PrivacyWindowView* chosen = useLandscape || !portrait ? landscape : portrait;
    if (!chosen) return;
    PrivacyWindowView* active = _currentActiveWindow.Get();
    // The same layout only needs a new size; its connections stay as they are.
    if (chosen == active) {
        chosen->UpdateViewSize();
        return;
    }
    // Both layouts share the same three connection members, so the old one is released before the
    // new one is attached. Otherwise a button the new layout lacks would stay connected to the
    // hidden window.
    if (active) {
        Detach(*active);
        active->GetGameObject().SetActive(false);
    }
    chosen->GetGameObject().SetActive(true);
    chosen->UpdateViewSize();
    Attach(*chosen);
    _currentActiveWindow = pr::Ref<PrivacyWindowView>(*chosen);
}

void PrivacyPolicyController::Attach(PrivacyWindowView& view) {
    // A layout may lack any of these signals; the matching connection then stays empty.
    if (auto* accept = view.OnAcceptClicked()) _accept = accept->Connect([this] { AcceptPrivatePolicy(); });
    if (auto* privacy = view.OnPrivacyLinkClicked())
        _privacy = privacy->Connect([this] {
            if (_privacyPolicyService) _privacyPolicyService->OpenPrivacyPolicyLink();
        });
    if (auto* terms = view.OnTermsLinkClicked())
        _terms = terms->Connect([this] {
            if (_privacyPolicyService) _privacyPolicyService->OpenTermsOfUseLink();
        });
}

void PrivacyPolicyController::Detach(PrivacyWindowView&) {
    _accept.Disconnect();
    _privacy.Disconnect();
    _terms.Disconnect();
}

void PrivacyPolicyController::AcceptPrivatePolicy() {
    if (!_privacyPolicyService) return;
    // The general acceptance goes first, and the TCF question is asked after it, so the answer
    // reflects the service's state at that point.
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (_privacyPolicyService->IsTcfGdprNeeded()) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

void PrivacyPolicyController::OnDestroy() {
    // The handlers capture this window, so they are cut before it goes.
    _orientationChanged.Disconnect();
    _sizeChanged.Disconnect();
    if (PrivacyWindowView* active = _currentActiveWindow.Get()) Detach(*active);
}

} // namespace quendel
