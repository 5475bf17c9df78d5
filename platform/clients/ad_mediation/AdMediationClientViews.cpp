// The window views of the mediation stand-in: the full-window ad and the banner strip, built with
// the engine's interface toolkit.
#include "platform/clients/ad_mediation/AdMediationClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/common/PanelKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

#include <cmath>
#include <fmt/format.h>

namespace pr::clients {

namespace {
// The four colours are shared by both views, so a change to kAdInk alters the text of the ad and
// the caption of the banner alike.
const Color kAdBackground = Color::FromBytes(24, 28, 44);
const Color kAdInk = Color::FromBytes(240, 242, 250);
const Color kAdAccent = Color::FromBytes(255, 196, 0);
const Color kBannerFill = Color::FromBytes(38, 110, 220);
constexpr float kBannerHeight = 80;

// Zero and negative counts give the same closing text, so a countdown that starts at or below zero
// needs no case of its own.
std::string CountdownText(int secondsLeft) {
    return secondsLeft > 0 ? fmt::format("The ad can be closed in {}", secondsLeft)
                           : "The ad can be closed now";
}
} // namespace

// _showing must already hold the ad with this number: the first tick compares the two, and without
// a match the countdown stops at once and the close button stays hidden.
void AdMediationClient::BuildAdPanel(uint64_t number) {
    GameObject& root = PanelKit::Overlay(kAdPanel, PanelKit::kSortingOrder + 10);
    Transform& full = root.GetTransform();
    GameObject& page = UIBuilder::CreateStretched("Page", full);
    // The page takes the pointer over the whole window, so taps do not fall through to the game
    // below the ad.
    UIBuilder::AddImage(page, kAdBackground).SetRaycastTarget(true);
    Transform& pageTransform = page.GetTransform();
    PanelKit::Label(pageTransform, "Title", "Advertisement", 40, kAdAccent, {0, 330}, {480, 70});
    const std::string what =
        _showing && _showing->format == AdFormat::Rewarded ? "A rewarded video" : "An interstitial";
    PanelKit::Label(pageTransform, "Body", what + " of the ad network plays here in the released game.", 24,
                    kAdInk, {0, 120}, {440, 160});
    GameObject& box = UIBuilder::CreateCentered("Countdown", pageTransform, {440, 60}, {0, -120});
    UIBuilder::AddText(box, CountdownText(0), 28, kAdInk).SetRaycastTarget(false);
    _countdown = Ref<GameObject>(box);
    // The button calls CloseShownAd, which does not wait for the countdown. Keeping the button
    // inactive until the last tick is what holds the player here.
    Button& close = PanelKit::FilledButton(pageTransform, kCloseButton, "X  CLOSE", kAdAccent, kAdBackground,
                                           {170, 400}, {160, 60}, [this] { CloseShownAd(); });
    _closeButton = Ref<GameObject>(close.GetGameObject());
    close.GetGameObject().SetActive(false);
    _panel = Ref<GameObject>(root);
    // Fractions round up to whole ticks: 4.2 becomes 5, while 0 or less shows the button within
    // this call. The tick comes last because it uses _countdown and _closeButton, which are set
    // above.
    const int seconds = static_cast<int>(std::ceil(
        FormatNumber(_showing ? _showing->format : AdFormat::Interstitial, "countdownSeconds", 5.0)));
    TickCountdown(number, seconds);
}

// Each tick queues the next one a second later. From 2 the calls run with 2, 1 and 0, so the
// button appears after about two seconds.
void AdMediationClient::TickCountdown(uint64_t number, int secondsLeft) {
    // A queued tick can outlive its ad. The number tells a later ad from the one that queued the
    // tick, so an old countdown cannot change the new panel.
    if (!_showing || _showing->number != number) return;
    if (GameObject* box = _countdown.Get())
        if (Text* text = box->GetComponent<Text>()) text->SetText(CountdownText(secondsLeft));
    if (secondsLeft <= 0) {
        if (GameObject* close = _closeButton.Get()) close->SetActive(true);
        _journal->Write("closeButtonShown");
        return;
    }
    _hub.Answer(1.0, [this, number, secondsLeft] { TickCountdown(number, secondsLeft - 1); });
}

void AdMediationClient::BuildBannerStrip() {
    // Under the full-window ad and the stand-ins' panels, over the game; it takes no pointer, so
    // the game's own bottom buttons stay usable in this stand-in.
    Canvas& canvas =
        UIBuilder::CreateScaledCanvas(kBannerStrip, {540, 960}, 0.5f, PanelKit::kSortingOrder - 10);
    GameObject& strip = UIBuilder::CreateRect("Strip", canvas.GetGameObject().GetTransform(), {0, 0}, {1, 0},
                                              {0.5f, 0}, {0, 0}, {0, kBannerHeight});
    UIBuilder::AddImage(strip, kBannerFill).SetRaycastTarget(false);
    PanelKit::Label(strip.GetTransform(), "Caption", "Advertisement  -  banner", 24, kAdInk, {},
                    {500, kBannerHeight});
    // The reference is to the canvas object, not the strip inside it, so acting on _strip covers
    // the fill and the caption together.
    _strip = Ref<GameObject>(canvas.GetGameObject());
}

} // namespace pr::clients
