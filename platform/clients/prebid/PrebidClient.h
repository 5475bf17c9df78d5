#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

/// A pre-bid request's failure: the code, the message and the opaque native error object that the
/// mediation client reads.
struct PrebidError {
    int code = 0;
    std::string message;
    std::string nativeError;
};

/// A pre-bid answer: the opaque bid token that the mediation client reads.
struct PrebidResponse {
    std::string nativeResponse;
};

/// One bid request; its callbacks are called once, on the main thread, after `Load`.
class PrebidRequest {
public:
    enum class Kind { Banner, Video, Interstitial };

    PrebidRequest(Kind kind, int width, int height) : _kind(kind), _width(width), _height(height) {}
    Kind GetKind() const { return _kind; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    void OnFailure(std::function<void(const PrebidError&)> callback) { _onFailure = std::move(callback); }
    void OnSuccess(std::function<void(const PrebidResponse&)> callback) { _onSuccess = std::move(callback); }

private:
    friend class PrebidClient;
    Kind _kind;
    int _width;
    int _height;
    bool _loaded = false;
    std::function<void(const PrebidError&)> _onFailure;
    std::function<void(const PrebidResponse&)> _onSuccess;
};

/// Stand-in for the pre-bid client: records the calls and answers each loaded request after a
/// delay with a bid token, a failure, or never. Scenario section "prebid": "banner", "video",
/// "interstitial" (outcomes; success after 0.2 s by default).
class PrebidClient {
public:
    static constexpr const char* kName = "prebid";
    static constexpr const char* kVersion = "9.9.0-standin";

    explicit PrebidClient(ClientHub& hub);
    ~PrebidClient();

    void Initialize(const std::string& appId);
    void EnableLogging(bool enabled);
    void UseGeoLocation(bool enabled);
    void SetMraidPolicyCustom();
    void SetMediationNetworkMax();
    void SetMraidSupportedVersions(const std::vector<std::string>& versions);
    bool IsInitialized() const { return _initialized; }
    bool IsTestMode() const { return false; }
    bool IsLocationEnabled() const { return _geoLocation; }

    std::shared_ptr<PrebidRequest> CreateBannerRequest(int width, int height, const std::string& slotId);
    std::shared_ptr<PrebidRequest> CreateVideoRequest(int width, int height, const std::string& slotId);
    std::shared_ptr<PrebidRequest> CreateInterstitialRequest(const std::string& slotId);
    /// Sends the request; a request is sent once.
    void Load(const std::shared_ptr<PrebidRequest>& request);

private:
    std::shared_ptr<PrebidRequest> Create(PrebidRequest::Kind kind, int width, int height,
                                          const std::string& slotId);

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    bool _initialized = false;
    bool _geoLocation = true;
    int _answered = 0;
};

} // namespace pr::clients
