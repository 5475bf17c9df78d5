#pragma once

#include "platform/clients/common/ClientError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pr::clients {

class ClientHub;
class Journal;

/// The consent status as the consent platform reports it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view ConsentStatusName(ConsentStatus status);

/// A loaded consent form; the client shows it through `ShowPrivacyOptionsForm`.
struct ConsentForm {
    int number = 0;
};

/// Stand-in for the consent platform's client. The status is Unknown until the first information
/// update, then Required on a fresh store and Obtained once a form closed. A shown form is a small
/// panel (accept all / reject all) in a window, or the scenario's answer ("answer": "accept",
/// "reject", "never", or "panel" to show the panel even headless; accept by default headless). Closing it
/// writes the IAB consent values
/// ("IABTCF_TCString", "IABTCF_AddtlConsent", "IABTCF_gdprApplies") to the preference store.
/// Scenario section "consent": "infoUpdate", "loadForm", "showForm" (outcomes), "status" (a status
/// name to report after an update), "formAvailable" (true or false), "answer", "answerDelaySeconds".
class ConsentPlatformClient {
public:
    static constexpr const char* kName = "consent";
    static constexpr const char* kVersion = "2.2.0-standin";

    explicit ConsentPlatformClient(ClientHub& hub);
    ~ConsentPlatformClient();

    void SetCallbacksOnMainThread(bool enabled);
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, ErrorCallback onDone);
    ConsentStatus Status() const { return _status; }
    bool IsConsentFormAvailable() const;
    void
    LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ClientError>)> onLoaded);
    void ShowPrivacyOptionsForm(ErrorCallback onClosed);
    void Reset();
    std::string PluginVersion() const { return kVersion; }

    /// True while a form is on screen.
    bool IsFormShown() const { return _formShown; }
    /// The panel of the shown form (none headless), for tests and screenshots.
    GameObject* FormPanel() const { return _panel.Get(); }
    /// Closes the shown form as a click would (`accepted` is accept all).
    void AnswerForm(bool accepted);

private:
    ConsentStatus StatusAfterUpdate() const;
    void StoreChoice(bool accepted);
    void CloseForm(bool accepted);

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _formShown = false;
    int _formsLoaded = 0;
    ErrorCallback _onFormClosed;
    Ref<GameObject> _panel;
};

} // namespace pr::clients
