#pragma once

#include "foundation/utilities/json/JsonValue.h"
#include "sdk/core/SdkEvent.h"

#include <memory>
#include <string>

namespace quendel {

class ICmpInfo;
class IUserAnalyticsInfo;
struct QuendelInitInfo;

/// The user domain as an adapter receives it.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;
    virtual void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const JsonMap& data) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendQuendelSdkInited(const QuendelInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

/// Turns attribution data into an event of its provider.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const std::string& serviceName, const JsonMap& data) = 0;
};

/// Where attribution data come from (the attribution service's listener).
class IConversionSource {
public:
    virtual ~IConversionSource() = default;
    virtual SdkEvent<IConversionSource&, const JsonMap&>& OnConversionDataReceived() = 0;
    virtual std::string ServiceName() const = 0;
};

/// The user domain's fan-out.
class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;
    virtual IUserAnalyticsInfo* UserAnalyticsInfo() = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) = 0;
    /// Builds the device profile and hands it to every user adapter.
    virtual void SendUserInfo() = 0;
    virtual void SendQuendelSdkInited(const QuendelInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) = 0;
    /// Borrowed: the source must outlive the service or be destroyed with the SDK's run.
    virtual void RegisterConversionSource(IConversionSource& conversionSource) = 0;
};

} // namespace quendel
