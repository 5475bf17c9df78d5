/*
 * Imitates an ad mediation client from a scenario: requests are journaled, and their answers go
 * through the hub with scripted delays, failures and rewards. State is kept per ad format, with
 * one ad unit each, while a single slot holds the full-screen ad on display. An ad is loaded first
 * and then shown, and showing uses up its readiness. Banners run on their own cycle, which reloads
 * them repeatedly. Numbers given to shows and banners let late answers recognise that their target
 * is gone.
 */
#include "platform/clients/ad_mediation/AdMediationClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/reachability/ReachabilityClient.h"

#include <fmt/format.h>

namespace pr::clients {

namespace {
// This and the following defaults apply where the scenario gives no usable value.
constexpr double kDefaultLoadDelaySeconds = 0.5;
// Zero or less means that the reward comes before the hidden event; how far below zero makes no
// difference.
constexpr double kDefaultRewardOffsetSeconds = -0.1;
constexpr double kDefaultCloseAfterSeconds = 1.0;
constexpr double kDefaultCountdownSeconds = 5.0;
constexpr double kDefaultRefreshSeconds = 30.0;
constexpr int kDefaultErrorCode = 204;
constexpr const char* kDefaultErrorMessage = "No Fill";
constexpr int kNotReadyCode = -24;

// FormatScenario returns a reference, so the answer for nothing scripted must be an object that
// lives on. Callers detect it with is_object.
const nlohmann::json& NullJson() {
    static const nlohmann::json null;
    return null;
}
} // namespace

// The names are also the keys of the scenario section, so renaming one changes which settings are
// found.
const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    }
    return "unknown";
}

AdMediationClient::AdMediationClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}

AdMediationClient::~AdMediationClient() {
    if (GameObject* panel = _panel.Get()) panel->Destroy();
    if (GameObject* strip = _strip.Get()) strip->Destroy();
}

const nlohmann::json& AdMediationClient::FormatScenario(AdFormat format) const {
    const nlohmann::json& section = _hub.GetScenario().Section(kName);
    if (!section.is_object()) return NullJson();
    auto found = section.find(AdFormatName(format));
    return found != section.end() && found->is_object() ? *found : NullJson();
}

double AdMediationClient::FormatNumber(AdFormat format, const char* key, double fallback) const {
    const nlohmann::json& values = FormatScenario(format);
    if (!values.is_object()) return fallback;
    auto found = values.find(key);
    // A value of another type counts as missing: the string "2" gives the fallback, the number 2
    // gives 2.0.
    return found != values.end() && found->is_number() ? found->get<double>() : fallback;
}

void AdMediationClient::SetHasUserConsent(bool value) {
    _journal->Write("setHasUserConsent", {{"value", value}});
}
void AdMediationClient::SetIsAgeRestrictedUser(bool value) {
    _journal->Write("setIsAgeRestrictedUser", {{"value", value}});
}
void AdMediationClient::SetDoNotSell(bool value) { _journal->Write("setDoNotSell", {{"value", value}}); }
void AdMediationClient::SetSdkKey(const std::string& sdkKey) {
    _journal->Write("setSdkKey", {{"sdkKey", sdkKey}});
}
void AdMediationClient::SetVerboseLogging(bool enabled) {
    _journal->Write("setVerboseLogging", {{"enabled", enabled}});
}
void AdMediationClient::SetCreativeDebuggerEnabled(bool enabled) {
    _journal->Write("setCreativeDebuggerEnabled", {{"enabled", enabled}});
}
void AdMediationClient::ShowMediationDebugger() { _journal->Write("showMediationDebugger"); }

void AdMediationClient::Initialize(const std::vector<std::string>& adUnitIds) {
    nlohmann::json units = nlohmann::json::array();
    for (const std::string& id : adUnitIds)
        units.push_back(Journal::Masked(id));
    _journal->Write("initialize", {{"adUnitIds", units}});
    // Set by the first request and not by success, so a later call is journaled but does not retry
    // a failed start.
    if (_initializeAsked) return;
    _initializeAsked = true;
    ReachabilityClient& reachability = _hub.Reachability();
    if (reachability.IsOnline()) {
        StartWhenOnline();
        return;
    }
    // The real client starts once it reaches its servers.
    _waitForOnline = reachability.OnChanged().Connect([this](bool online) {
        if (!online) return;
        // Disconnected before starting, so that a connection lost and regained does not start the
        // client a second time.
        _waitForOnline.Disconnect();
        StartWhenOnline();
    });
}

void AdMediationClient::StartWhenOnline() {
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "initialize", Outcome::Succeed(0.3));
    // A scenario may leave the request unanswered; then no initialized event follows and the
    // configuration stays as it was.
    if (!outcome.Answers()) return;
    _hub.Answer(outcome.delaySeconds, [this, succeeded = outcome.Succeeds()] {
        _started = succeeded;
        // Stored before the event is raised, so a handler that queries the client sees the same
        // result it was handed.
        _configuration = {succeeded, succeeded ? kCountryCode : ""};
        _journal->Write("sdkInitialized", {{"success", succeeded}});
        _onSdkInitialized.Emit(_configuration);
    });
}

MediationAdInfo AdMediationClient::MakeInfo(AdFormat format, const std::string& placement) const {
    const FormatState& state = _formats[Index(format)];
    MediationAdInfo info;
    info.adUnitId = state.adUnitId;
    info.adFormat = format == AdFormat::Rewarded ? "REWARDED"
                    : format == AdFormat::Banner ? "BANNER"
                                                 : "INTER";
    info.networkName = kNetworkName;
    info.networkPlacement = fmt::format("standin-{}-placement", AdFormatName(format));
    info.placement = placement;
    // The count includes failed tries: after one failure, the next interstitial that loads is
    // "creative-interstitial-2".
    info.creativeId = fmt::format("creative-{}-{}", AdFormatName(format), state.loadsTried);
    info.revenue = format == AdFormat::Banner ? 0.0004 : format == AdFormat::Rewarded ? 0.012 : 0.008;
    return info;
}

void AdMediationClient::Load(AdFormat format, const std::string& adUnitId) {
    _journal->Write("load", {{"format", AdFormatName(format)}, {"adUnitId", Journal::Masked(adUnitId)}});
    // A newer id replaces the old one even while a load is pending, and that load's answer then
    // carries the newer id.
    _formats[Index(format)].adUnitId = adUnitId;
    _hub.Answer(FormatNumber(format, "loadDelaySeconds", kDefaultLoadDelaySeconds),
                [this, format] { AnswerLoad(format); });
}

void AdMediationClient::AnswerLoad(AdFormat format) {
    FormatState& state = _formats[Index(format)];
    const int failures = static_cast<int>(FormatNumber(format, "loadFailures", 0));
    ++state.loadsTried;
    // With loadFailures at 2, tries 1 and 2 fail and the third succeeds. A negative number makes
    // every try fail, and 0 none.
    const bool fails = failures < 0 || state.loadsTried <= failures;
    if (fails) {
        // A failed load also withdraws an ad of this format that was ready before.
        state.ready = false;
        const nlohmann::json& values = FormatScenario(format);
        MediationErrorInfo error{static_cast<int>(FormatNumber(format, "errorCode", kDefaultErrorCode)),
                                 values.is_object() ? values.value("errorMessage", kDefaultErrorMessage)
                                                    : kDefaultErrorMessage};
        _journal->Write("loadFailed", {{"format", AdFormatName(format)}, {"code", error.code}});
        state.events.loadFailed.Emit(state.adUnitId, error);
        return;
    }
    state.ready = true;
    _journal->Write("loaded", {{"format", AdFormatName(format)}});
    state.events.loaded.Emit(state.adUnitId, MakeInfo(format, state.placement));
    // A banner earns with each successful load while it is visible, so refreshes pay again;
    // full-screen ads earn when displayed.
    if (format == AdFormat::Banner && _bannerShown)
        state.events.revenuePaid.Emit(state.adUnitId, MakeInfo(format, state.placement));
}

bool AdMediationClient::IsReady(AdFormat format, const std::string& adUnitId) const {
    const FormatState& state = _formats[Index(format)];
    // Readiness belongs to the ad unit asked for last, so an earlier id of the same format reads
    // as not ready.
    return state.ready && state.adUnitId == adUnitId;
}

void AdMediationClient::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    _journal->Write("show", {{"format", AdFormatName(format)}, {"placement", placement}});
    FormatState& state = _formats[Index(format)];
    const bool scriptedFailure =
        FormatScenario(format).is_object() && FormatScenario(format).value("display", "") == "failure";
    // One full-screen ad can be up at a time, whatever its format. A refused show clears readiness
    // too, so the caller has to load again before the next attempt. If the scenario scripts a
    // failure, its message wins over the not-ready one.
    if (!IsReady(format, adUnitId) || scriptedFailure || _showing) {
        state.ready = false;
        MediationErrorInfo error{kNotReadyCode,
                                 scriptedFailure ? "The ad failed to display" : "Ad is not ready"};
        _hub.Deliver([this, format, error, info = MakeInfo(format, placement)] {
            _journal->Write("displayFailed", {{"format", AdFormatName(format)}, {"code", error.code}});
            _formats[Index(format)].events.displayFailed.Emit(info.adUnitId, error, info);
        });
        return;
    }
    state.ready = false;
    // Each show gets a fresh number, which the delayed steps below carry. A step left over from an
    // earlier ad finds another number and does nothing.
    const uint64_t number = ++_showCount;
    _showing = Showing{format, MakeInfo(format, placement), number};
    _hub.Deliver([this, number] {
        if (!_showing || _showing->number != number) return;
        AdFormatEvents& events = Events(_showing->format);
        events.displayed.Emit(_showing->info.adUnitId, _showing->info);
        // A handler of the displayed event may close the ad, which empties the slot, so it is
        // checked again before it is read.
        if (_showing && _showing->number == number)
            events.revenuePaid.Emit(_showing->info.adUnitId, _showing->info);
    });
    // An interactive run gets a panel and no timed close; otherwise the ad closes by itself after
    // closeAfterSeconds.
    if (_hub.IsInteractive()) {
        BuildAdPanel(number);
        return;
    }
    _hub.Answer(FormatNumber(format, "closeAfterSeconds", kDefaultCloseAfterSeconds),
                [this, number] { CloseAd(number); });
}

void AdMediationClient::CloseShownAd() {
    // Does nothing when no ad is up.
    if (_showing) CloseAd(_showing->number);
}

void AdMediationClient::CloseAd(uint64_t number) {
    // Several paths can ask for the same close, such as the timer and CloseShownAd; the first one
    // wins.
    if (!_showing || _showing->number != number) return;
    // Copied because the slot is emptied next, while the steps below still need the format and
    // info.
    const Showing shown = *_showing;
    // Emptied before the hidden event goes out, so a handler that shows the next ad is not refused
    // because of this one.
    _showing.reset();
    if (GameObject* panel = _panel.Get()) panel->Destroy();
    _panel = {};
    _journal->Write("closed", {{"format", AdFormatName(shown.format)}});
    const nlohmann::json& values = FormatScenario(shown.format);
    // The setting is either a number or the word "never". FormatNumber would turn the word into
    // the default offset and so grant a reward, hence the separate test.
    const bool never = values.is_object() && values.value("rewardOffsetSeconds", nlohmann::json()) == "never";
    const double offset = FormatNumber(shown.format, "rewardOffsetSeconds", kDefaultRewardOffsetSeconds);
    const bool rewards = shown.format == AdFormat::Rewarded && !never;
    // The order of these calls sets the order of events: an offset of -0.1 or 0 hands over the
    // reward ahead of hidden, while 2 sends it two seconds later through the last line.
    if (rewards && offset <= 0) _hub.Deliver([this, shown] { DeliverReward(shown); });
    _hub.Deliver([this, shown] {
        _journal->Write("hidden", {{"format", AdFormatName(shown.format)}});
        Events(shown.format).hidden.Emit(shown.info.adUnitId, shown.info);
    });
    if (rewards && offset > 0) _hub.Answer(offset, [this, shown] { DeliverReward(shown); });
}

// Works on the copy taken at closing, since the slot may be empty or hold another ad by now.
void AdMediationClient::DeliverReward(const Showing& shown) {
    _journal->Write("rewardReceived", {{"format", AdFormatName(shown.format)}});
    Events(shown.format).rewardReceived.Emit(shown.info.adUnitId, shown.info);
}

void AdMediationClient::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                               const std::string& name,
                                               const std::optional<std::string>& value) {
    // A missing value is journaled as null, which keeps it distinct from an empty string.
    _journal->Write("setLocalExtraParameter", {{"format", AdFormatName(format)},
                                               {"adUnitId", Journal::Masked(adUnitId)},
                                               {"name", name},
                                               {"value", value ? nlohmann::json(*value) : nlohmann::json()}});
}

void AdMediationClient::CreateBanner(const std::string& adUnitId, int position) {
    _journal->Write("createBanner", {{"adUnitId", Journal::Masked(adUnitId)}, {"position", position}});
    _formats[Index(AdFormat::Banner)].adUnitId = adUnitId;
    // A repeated call still updates the ad unit id above but starts no second load cycle.
    if (_bannerCreated) return;
    _bannerCreated = true;
    const uint64_t number = ++_bannerNumber;
    _hub.Answer(FormatNumber(AdFormat::Banner, "loadDelaySeconds", kDefaultLoadDelaySeconds),
                [this, number] { LoadBanner(number); });
}

void AdMediationClient::LoadBanner(uint64_t bannerNumber) {
    // Ends the cycle of a banner that is gone or has been replaced. Without the number, an old
    // cycle would run on beside the new one and load twice as often.
    if (!_bannerCreated || bannerNumber != _bannerNumber) return;
    // The next refresh is scheduled whether or not this load succeeds, so a banner that failed is
    // tried again after refreshSeconds.
    AnswerLoad(AdFormat::Banner);
    // The client refreshes a created banner by itself for as long as it lives.
    _hub.Answer(FormatNumber(AdFormat::Banner, "refreshSeconds", kDefaultRefreshSeconds),
                [this, bannerNumber] { LoadBanner(bannerNumber); });
}

void AdMediationClient::SetBannerPlacement(const std::string&, const std::string& placement) {
    _journal->Write("setBannerPlacement", {{"placement", placement}});
    // Takes effect with the next load answer, which puts the placement into its info.
    _formats[Index(AdFormat::Banner)].placement = placement;
}

void AdMediationClient::SetBannerBackgroundColor(const std::string&, const Color& color) {
    _journal->Write("setBannerBackgroundColor", {{"color", {color.r, color.g, color.b, color.a}}});
}

void AdMediationClient::ShowBanner(const std::string&) {
    _journal->Write("showBanner");
    // A second call must not build another strip, as only one handle is kept for removing it.
    if (_bannerShown) return;
    _bannerShown = true;
    if (_hub.IsInteractive()) BuildBannerStrip();
}

void AdMediationClient::HideBanner(const std::string&) {
    _journal->Write("hideBanner");
    // The banner stays created and keeps refreshing while hidden, but its loads bring no revenue
    // event until it is shown again.
    _bannerShown = false;
    if (GameObject* strip = _strip.Get()) strip->Destroy();
    _strip = {};
}

} // namespace pr::clients
