#pragma once

#include "sdk/ads/IEventAds.h"
#include "sdk/core/di/IResolvable.h"

#include <memory>
#include <string>
#include <type_traits>

namespace quendel {

class ICoroutineRunner;

/// The base of every ad-type module: raises the module events, keeps the creative id of the last
/// load and the placement of the last show, and decides whether a close was fully watched.
class EventAdsImplementor : public IEventAds, public DependencyInjection::IResolvable {
public:
    SdkEvent<AbstractAdActionParams&>& OnImpressionDataReceive() override { return _onImpressionDataReceive; }
    SdkEvent<AbstractAdActionParams&>& OnAdRequested() override { return _onAdRequested; }
    SdkEvent<AbstractAdActionParams&>& OnAdRespond() override { return _onAdRespond; }
    SdkEvent<AbstractAdActionParams&>& OnAdTryShow() override { return _onAdTryShow; }
    SdkEvent<AbstractAdActionParams&>& OnAdOpened() override { return _onAdOpened; }
    SdkEvent<AbstractAdActionParams&>& OnAdClosed() override { return _onAdClosed; }
    SdkEvent<AbstractAdActionParams&>& OnAdClick() override { return _onAdClick; }
    SdkEvent<AbstractAdActionParams&>& OnAdFullyWatch() override { return _onAdFullyWatch; }
    SdkEvent<AbstractAdActionParams&>& OnAdNeeded() override { return _onAdNeeded; }

    virtual AdType GetAdType() const = 0;
    virtual std::string ServiceName() const = 0;
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;

    void Invoke_OnImpressionDataReceive(AdRecord record) override;
    void Invoke_OnAdRequested(AdRecord record) final;
    void Invoke_OnAdRespond(AdRecord record) override;
    void Invoke_OnAdTryShow(AdRecord record) final;
    void Invoke_OnAdShow(AdRecord record) override;
    void Invoke_OnAdHide(AdRecord record) override;
    void Invoke_OnAdClick(AdRecord record) final;
    void Invoke_OnAdFullyWatch(AdRecord record) override;
    void Invoke_OnAdNeeded(AdRecord record) override;
    /// Reports that an ad is wanted for the placement (an availability question).
    virtual void AdNeeded(const std::string& placement) = 0;

    /// A record of the service and this module's type with the result.
    template <class TRecord>
    std::shared_ptr<TRecord> CreateAdActionParameters(AdActionResultType result) const;
    /// The same with the placement, when it is not blank.
    template <class TRecord>
    std::shared_ptr<TRecord> CreateAdActionParameters(const std::string& placement,
                                                      AdActionResultType result) const;

protected:
    ICoroutineRunner* CoroutineRunner() const { return _coroutineRunner; }
    /// The closing step shared by every type: the result, the closed event, a cleared watch flag.
    void RaiseClosed(AbstractAdActionParams& record);
    void RaiseOpened(AbstractAdActionParams& record);

    bool isFullyWatched = false;
    std::string cachedPlacement;
    std::string lastLoadedCreativeId;

private:
    SdkEvent<AbstractAdActionParams&> _onImpressionDataReceive{"OnImpressionDataReceive handler"};
    SdkEvent<AbstractAdActionParams&> _onAdRequested{"OnAdRequested handler"};
    SdkEvent<AbstractAdActionParams&> _onAdRespond{"OnAdRespond handler"};
    SdkEvent<AbstractAdActionParams&> _onAdTryShow{"OnAdTryShow handler"};
    SdkEvent<AbstractAdActionParams&> _onAdOpened{"OnAdOpened handler"};
    SdkEvent<AbstractAdActionParams&> _onAdClosed{"OnAdClosed handler"};
    SdkEvent<AbstractAdActionParams&> _onAdClick{"OnAdClick handler"};
    SdkEvent<AbstractAdActionParams&> _onAdFullyWatch{"OnAdFullyWatch handler"};
    SdkEvent<AbstractAdActionParams&> _onAdNeeded{"OnAdNeeded handler"};
    ICoroutineRunner* _coroutineRunner = nullptr;
};

bool IsBlank(const std::string& text);

template <class TRecord>
std::shared_ptr<TRecord> EventAdsImplementor::CreateAdActionParameters(AdActionResultType result) const {
    static_assert(std::is_base_of_v<AbstractAdActionParams, TRecord>, "an ad record type");
    auto record = std::make_shared<TRecord>();
    record->SetMediationName(ServiceName());
    record->SetAdType(GetAdType());
    record->SetActionResultType(result);
    return record;
}

template <class TRecord>
std::shared_ptr<TRecord> EventAdsImplementor::CreateAdActionParameters(const std::string& placement,
                                                                       AdActionResultType result) const {
    auto record = CreateAdActionParameters<TRecord>(result);
    if (!IsBlank(placement)) record->SetPlacement(placement);
    return record;
}

} // namespace quendel
