/*
 * Plays the consent flow by script: a request is journaled, its outcome is looked up in the
 * scenario, and the answer goes out through the hub after the outcome's delay. An information
 * update sets _status, which decides whether a form can be loaded. Showing a form parks the
 * caller's callback in _onFormClosed, and a click, a delayed scripted answer or a direct
 * AnswerForm call all end in CloseForm, which stores the choice and releases the callback.
 */
#include "platform/clients/consent/ConsentPlatformClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/consent/ConsentFormPanel.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/scene/GameObject.h"

namespace pr::clients {

namespace {
// This key also marks that a choice was made: StatusAfterUpdate checks only that it exists, so a
// stored rejection counts as Obtained as well.
constexpr const char* kTcStringKey = "IABTCF_TCString";
constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
// Sample consent strings: the shape of the real values, with nothing of a person in them.
constexpr const char* kAcceptAllString = "CQsample-accept-all.AAAA";
constexpr const char* kRejectAllString = "CQsample-reject-all.AAAA";

// Compares with ConsentStatusName, so the spellings live in one place. Case matters: "required"
// matches nothing.
std::optional<ConsentStatus> ParseStatus(const std::string& name) {
    for (ConsentStatus status : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                                 ConsentStatus::Obtained})
        if (name == ConsentStatusName(status)) return status;
    return std::nullopt;
}

// Offline has its own fixed code and message, whatever the scenario gives; other failures carry
// the scripted ones. Callers drop outcomes that never answer before they get here.
std::optional<ClientError> ErrorOf(const Outcome& outcome) {
    if (outcome.Succeeds()) return std::nullopt;
    if (outcome.kind == Outcome::Kind::Offline) return ClientError{2, "the network is offline"};
    return ClientError{outcome.code, outcome.message};
}
} // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

ConsentPlatformClient::ConsentPlatformClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}

// The panel's click handlers hold a pointer to this client, so the panel must not outlive it.
ConsentPlatformClient::~ConsentPlatformClient() {
    if (GameObject* panel = _panel.Get()) panel->Destroy();
}

void ConsentPlatformClient::SetCallbacksOnMainThread(bool enabled) {
    _journal->Write("setCallbacksOnMainThread", {{"enabled", enabled}});
}

// A scripted status wins over the store. A name that does not parse is passed over without a log
// entry, and the store decides.
ConsentStatus ConsentPlatformClient::StatusAfterUpdate() const {
    const std::string scripted = _hub.GetScenario().Text(kName, "status");
    if (!scripted.empty()) {
        if (std::optional<ConsentStatus> status = ParseStatus(scripted)) return *status;
    }
    return _hub.Preferences().HasKey(kTcStringKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentPlatformClient::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, ErrorCallback onDone) {
    _journal->Write("requestConsentInfoUpdate", {{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}});
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "infoUpdate", Outcome::Succeed(0.05));
    if (!outcome.Answers()) return;
    _hub.Answer(outcome.delaySeconds, [this, outcome, onDone = std::move(onDone)] {
        // Set before onDone runs, so a callback that reads Status() sees the new value. A failed
        // update leaves the old status in place.
        if (outcome.Succeeds()) _status = StatusAfterUpdate();
        if (onDone) onDone(ErrorOf(outcome));
    });
}

bool ConsentPlatformClient::IsConsentFormAvailable() const {
    // Unknown offers no form, so an information update has to succeed before a form can be loaded.
    const bool mutableStatus = _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
    return mutableStatus && _hub.GetScenario().Flag(kName, "formAvailable", true);
}

void ConsentPlatformClient::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ClientError>)> onLoaded) {
    _journal->Write("loadConsentForm");
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "loadForm", Outcome::Succeed(0.05));
    if (!outcome.Answers()) return;
    _hub.Answer(outcome.delaySeconds, [this, outcome, onLoaded = std::move(onLoaded)] {
        std::shared_ptr<ConsentForm> form;
        // A load that succeeds while no form is available gives a null form and no error, so
        // callers have to check the form itself. Numbering starts at 1.
        if (outcome.Succeeds() && IsConsentFormAvailable())
            form = std::make_shared<ConsentForm>(ConsentForm{++_formsLoaded});
        if (onLoaded) onLoaded(form, ErrorOf(outcome));
    });
}

void ConsentPlatformClient::ShowPrivacyOptionsForm(ErrorCallback onClosed) {
    _journal->Write("showPrivacyOptionsForm");
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "showForm");
    // The delay of the "showForm" outcome is used only on this path; a form that does show takes
    // its timing from "answerDelaySeconds" or the user.
    if (!outcome.Succeeds()) {
        if (outcome.Answers())
            _hub.Answer(outcome.delaySeconds, [outcome, onClosed] { onClosed(ErrorOf(outcome)); });
        return;
    }
    // Set before the answer is examined, so a form scripted as "never" still counts as shown and
    // AnswerForm can close it later.
    _formShown = true;
    _onFormClosed = std::move(onClosed);
    const std::string answer = _hub.GetScenario().Text(kName, "answer");
    if (answer == "never") return;
    // "panel" shows the form and waits for a click even headless (pictures and click tests).
    if ((answer.empty() && _hub.IsInteractive()) || answer == "panel") {
        _panel = Ref<GameObject>(ConsentFormPanel::Build([this](bool accepted) { AnswerForm(accepted); }));
        return;
    }
    const double delay = _hub.GetScenario().Number(kName, "answerDelaySeconds", 0.2);
    // Everything but "reject" accepts here, including an empty answer when nobody is there to
    // click.
    const bool accepted = answer != "reject";
    _hub.Answer(delay, [this, accepted] { AnswerForm(accepted); });
}

void ConsentPlatformClient::StoreChoice(bool accepted) {
    IPreferenceStore& store = _hub.Preferences();
    // Both choices write the same three keys, so a rejection fully replaces an earlier acceptance.
    store.SetString(kTcStringKey, accepted ? kAcceptAllString : kRejectAllString);
    store.SetString(kAdditionalConsentKey, accepted ? "2~sample~dv." : "2~~dv.");
    store.SetInt(kGdprAppliesKey, 1);
}

void ConsentPlatformClient::AnswerForm(bool accepted) {
    // Only the first answer counts: a later click or delayed answer finds no form shown and
    // changes nothing.
    if (!_formShown) return;
    CloseForm(accepted);
}

void ConsentPlatformClient::CloseForm(bool accepted) {
    _formShown = false;
    _journal->Write("formClosed", {{"choice", accepted ? "accept all" : "reject all"}});
    StoreChoice(accepted);
    _status = ConsentStatus::Obtained;
    if (GameObject* panel = _panel.Get()) panel->Destroy();
    _panel = {};
    // Taken out of the member before delivery, so a callback that shows the form again does not
    // have its new callback cleared. A moved-from std::function has no specified content, hence
    // the explicit null.
    ErrorCallback onClosed = std::move(_onFormClosed);
    _onFormClosed = nullptr;
    if (onClosed) _hub.Deliver([onClosed] { onClosed(std::nullopt); });
}

// Removes the keys that StoreChoice writes, so the next successful update reports Required again
// unless the scenario names a status.
void ConsentPlatformClient::Reset() {
    _journal->Write("reset");
    IPreferenceStore& store = _hub.Preferences();
    store.DeleteKey(kTcStringKey);
    store.DeleteKey(kAdditionalConsentKey);
    store.DeleteKey(kGdprAppliesKey);
    _status = ConsentStatus::Unknown;
}

} // namespace pr::clients
