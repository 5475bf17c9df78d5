#pragma once

#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/signal/Signal.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

/// The ad formats of the mediation client.
enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };
const char* AdFormatName(AdFormat format);

/// What the mediation client tells about one ad.
struct MediationAdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
};

/// A failed load or display: the code and the full text.
struct MediationErrorInfo {
    int code = 0;
    std::string message;
};

/// The client's configuration as its start callback hands it over.
struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

/// The callbacks of one ad format, raised on the main thread.
struct AdFormatEvents {
    Signal<const std::string&, const MediationAdInfo&> loaded{"an ad loaded handler"};
    Signal<const std::string&, const MediationErrorInfo&> loadFailed{"an ad load failed handler"};
    Signal<const std::string&, const MediationAdInfo&> displayed{"an ad displayed handler"};
    Signal<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> displayFailed{
        "an ad display failed handler"};
    Signal<const std::string&, const MediationAdInfo&> clicked{"an ad clicked handler"};
    Signal<const std::string&, const MediationAdInfo&> hidden{"an ad hidden handler"};
    Signal<const std::string&, const MediationAdInfo&> revenuePaid{"an ad revenue handler"};
    Signal<const std::string&, const MediationAdInfo&> rewardReceived{"an ad reward handler"};
};

/// Stand-in for the ad mediation client. It takes the privacy flags and the key, starts with the
/// unit ids (the start callback comes only when the device is online), loads, shows and reports ads
/// in the order the real client does: after a show displayed, revenue paid, then the reward at its
/// offset from hidden, and hidden; an ad is not ready after a show until the next load. Banners are
/// loaded by the client itself after their creation and refreshed every so often. In a window a
/// shown ad is a full-window panel ("Advertisement", a countdown, a close button) and a banner a
/// strip at the bottom; headless the ad closes by itself.
///
/// Scenario section "ad_mediation": "initialize" (an outcome), and per format ("interstitial",
/// "rewarded", "banner") an object: "loadFailures" (failed loads before the first success; -1 for
/// every load), "errorCode" and "errorMessage" of those failures (204 "No Fill"), "loadDelaySeconds"
/// (0.5), "display" ("failure" fails every show), "rewardOffsetSeconds" (the reward's time from
/// hidden: negative before it, positive after it, "never"; -0.1), "closeAfterSeconds" (headless,
/// 1), "countdownSeconds" (5), "refreshSeconds" (banners, 30).
class AdMediationClient {
public:
    static constexpr const char* kName = "ad_mediation";
    static constexpr const char* kVersion = "12.4.0-standin";
    static constexpr const char* kCountryCode = "US";
    static constexpr const char* kNetworkName = "Stand-in Network";
    static constexpr const char* kCloseButton = "Close";
    static constexpr const char* kAdPanel = "AdvertisementPanel";
    static constexpr const char* kBannerStrip = "AdvertisementBanner";

    explicit AdMediationClient(ClientHub& hub);
    ~AdMediationClient();
    AdMediationClient(const AdMediationClient&) = delete;
    AdMediationClient& operator=(const AdMediationClient&) = delete;

    void SetHasUserConsent(bool value);
    void SetIsAgeRestrictedUser(bool value);
    void SetDoNotSell(bool value);
    void SetSdkKey(const std::string& sdkKey);
    void SetVerboseLogging(bool enabled);
    void SetCreativeDebuggerEnabled(bool enabled);
    void ShowMediationDebugger();
    std::string Version() const { return kVersion; }
    /// Empty until the client has started.
    const std::string& CountryCode() const { return _configuration.countryCode; }

    void Initialize(const std::vector<std::string>& adUnitIds);
    Signal<const MediationSdkConfiguration&>& OnSdkInitialized() { return _onSdkInitialized; }
    AdFormatEvents& Events(AdFormat format) { return _formats[Index(format)].events; }

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& name,
                                const std::optional<std::string>& value);

    void CreateBanner(const std::string& adUnitId, int position);
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    /// True while a full-screen ad is on screen.
    bool IsAdShowing() const { return _showing.has_value(); }
    bool IsBannerShowing() const { return _bannerShown; }
    /// The full-window ad's panel and the banner strip (none headless), for tests and screenshots.
    GameObject* AdPanel() const { return _panel.Get(); }
    GameObject* BannerStrip() const { return _strip.Get(); }
    /// Closes the shown full-screen ad as its close button does (before the countdown ends too).
    void CloseShownAd();

private:
    struct FormatState {
        AdFormatEvents events;
        std::string adUnitId;
        int loadsTried = 0;
        bool ready = false;
        std::string placement;
    };
    struct Showing {
        AdFormat format;
        MediationAdInfo info;
        uint64_t number;
    };

    static size_t Index(AdFormat format) { return static_cast<size_t>(format); }
    const nlohmann::json& FormatScenario(AdFormat format) const;
    double FormatNumber(AdFormat format, const char* key, double fallback) const;
    MediationAdInfo MakeInfo(AdFormat format, const std::string& placement) const;
    void StartWhenOnline();
    void AnswerLoad(AdFormat format);
    void LoadBanner(uint64_t bannerNumber);
    void CloseAd(uint64_t number);
    void DeliverReward(const Showing& shown);
    void BuildAdPanel(uint64_t number);
    void TickCountdown(uint64_t number, int secondsLeft);
    void BuildBannerStrip();

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    std::array<FormatState, 3> _formats;
    Signal<const MediationSdkConfiguration&> _onSdkInitialized{"a mediation start handler"};
    MediationSdkConfiguration _configuration;
    bool _initializeAsked = false;
    bool _started = false;
    ScopedConnection _waitForOnline;
    std::optional<Showing> _showing;
    uint64_t _showCount = 0;
    bool _bannerCreated = false;
    bool _bannerShown = false;
    uint64_t _bannerNumber = 0;
    Ref<GameObject> _panel;
    Ref<GameObject> _countdown;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _strip;
};

} // namespace pr::clients
