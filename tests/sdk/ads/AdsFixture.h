#pragma once

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/sdk/ads/RecordingAdsAnalytics.h"

#include <optional>
#include <string>
#include <vector>

namespace sdk_test {

/// The SDK with its advertising module and the mediation service on (unit ids "sample-banner",
/// "sample-inter", "sample-rewarded"), the recording ads analytics bound, and the facade's events
/// written down as they come ("loaded RewardedVideo", "rewarded", "closed RewardedVideo", ...).
class AdsFixture : public SdkFixture {
protected:
    AdsFixture();
    void TearDown() override;

    /// Binds the recording analytics (unless `withAnalytics` is false), starts the SDK and
    /// subscribes to the facade; false when the SDK did not start.
    bool StartAds(bool withAnalytics = true);
    /// Frames until the facade says an ad of the type is available, at most `seconds`.
    bool WaitUntilAvailable(quendel::AdType type, double seconds = 5);
    /// Frames of `seconds` real time each while game time moves at most its frame cap.
    void RunHitches(int count, double seconds);

    pr::clients::AdMediationClient& Mediation() { return Clients().AdMediation(); }
    RecordingAdsAnalytics& Analytics() { return _analytics; }
    /// The facade's events so far.
    const std::vector<std::string>& FacadeEvents() const { return _facade; }
    /// A callback that writes its answers to `answers`.
    quendel::AdActionCallback Recorder(std::vector<quendel::AdActionResultType>& answers) {
        return [&answers](quendel::AdActionResultType result) { answers.push_back(result); };
    }

private:
    void RecordFacade();

    RecordingAdsAnalytics _analytics;
    std::vector<std::string> _facade;
    std::vector<pr::ScopedConnection> _connections;
};

} // namespace sdk_test
