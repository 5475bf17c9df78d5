#pragma once

#include "platform/tasks/Flows.h"
#include "sdk/ads/EventAdsImplementor.h"

#include <limits>
#include <vector>

namespace quendel {

/// The base of banner modules: the opened event waits until a banner is ready, and an impression
/// report waits up to `ImpressionMaxWaitingThreshold` real seconds for a load response, so the
/// revenue follows its load.
class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    static constexpr double ImpressionMaxWaitingThreshold = 0.5;

    ~BannerModuleImplementor() override;
    AdType GetAdType() const override { return AdType::Banner; }
    virtual void SetIsBannerAvailable(bool available) = 0;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override { _isBannerShowInvoked = false; }
    void AdNeeded(const std::string&) override {}

    void Invoke_OnAdRespond(AdRecord record) override;
    void Invoke_OnAdShow(AdRecord record) override;
    void Invoke_OnAdHide(AdRecord record) override;
    void Invoke_OnAdNeeded(AdRecord) override {}
    void Invoke_OnImpressionDataReceive(AdRecord record) override;

    /// Real seconds since the last successful load response (very large before the first).
    double SecondsSinceLastSuccessfulResponse() const;

protected:
    bool isBannerReadyToShow = false;

private:
    struct PendingImpression {
        pr::RoutineHandle wait;
        AdRecord record;
    };
    void StartImpression(AdRecord record);
    void RaiseImpression(const AdRecord& record);
    void FlushImpressions();

    double _lastSuccessfulResponseTime = -std::numeric_limits<double>::infinity();
    bool _isBannerShown = false;
    bool _isBannerShowInvoked = false;
    std::vector<PendingImpression> _impressionEventWaiters;
    /// Read by the queued hand-overs: empty once this module is gone.
    std::shared_ptr<BannerModuleImplementor*> _self = std::make_shared<BannerModuleImplementor*>(this);
};

} // namespace quendel
