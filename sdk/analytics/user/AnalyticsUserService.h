/*
 * Declares the service that gathers user adapters, conversion adapters and conversion sources
 * through its Add and Register methods and offers Send methods for the events of the user domain.
 * Adapters are held by shared pointer, sources by plain pointer. The profile comes from a static
 * function that works on the info object passed in, so it can be built without a service.
 */
#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/analytics/user/IAnalyticsUser.h"
#include "sdk/core/di/IResolvable.h"
#include "sdk/core/privacy/IConsentAnalytics.h"

#include <vector>

namespace quendel {

class IPrivacyFlags;

/// The user domain's fan-out: the device profile, foreground and background, start-up timing,
/// consent results (it is the consent manager's IConsentAnalytics) and attribution data.
class AnalyticsUserService final : public IAnalyticsUserService,
                                   public IConsentAnalytics,
                                   public DependencyInjection::IResolvable {
public:
    // The quotes mark the separators as literal text; HH is the 24-hour clock, MM the month and mm
    // the minute, so five past two in the afternoon reads 14:05:00.
    static constexpr const char* DateTimeFormat = "yyyy'-'MM'-'dd HH':'mm':'ss";

    AnalyticsUserService();
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;

    // Can be null: the field starts as nullptr and the constructor takes no info object.
    IUserAnalyticsInfo* UserAnalyticsInfo() override { return _userAnalyticsInfo; }
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) override;
    void SendUserInfo() override;
    void SendQuendelSdkInited(const QuendelInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) override;
    void RegisterConversionSource(IConversionSource& conversionSource) override;

    /// The device profile in the order it is sent.
    static JsonMap BuildUserInfo(const IUserAnalyticsInfo& info, bool withGdprZone);

private:
    void SendAppForeground();
    void SendAppBackground();
    void OnConversionDataReceived(IConversionSource& source, const JsonMap& data);

    std::vector<std::shared_ptr<IAnalyticsUser>> _analyticsUsers;
    std::vector<std::shared_ptr<IAnalyticsConversion>> _analyticsConversion;
    std::vector<IConversionSource*> _conversionSources;
    IUserAnalyticsInfo* _userAnalyticsInfo = nullptr;
    bool _withGdprZone = false;
    // Declared last, so it is destroyed first, while the lists above still exist.
    std::vector<pr::ScopedConnection> _connections;
};

} // namespace quendel
