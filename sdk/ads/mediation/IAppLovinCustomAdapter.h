#pragma once

#include "platform/tasks/Task.h"

#include <string>

namespace quendel {

/// A further ad source that fetches a bid before the first load of each ad type and hands it to
/// the mediation client's ad unit.
class IAppLovinCustomAdapter {
public:
    virtual ~IAppLovinCustomAdapter() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

class IAppLovinCustomBannerAdapter {
public:
    virtual ~IAppLovinCustomBannerAdapter() = default;
    virtual bool IsBannerRequested() const = 0;
    virtual pr::Task<void> RequestBannerAd(std::string adUnitId) = 0;
};

class IAppLovinCustomInterAdapter {
public:
    virtual ~IAppLovinCustomInterAdapter() = default;
    virtual bool IsInterRequested() const = 0;
    virtual pr::Task<void> RequestInterAd(std::string adUnitId) = 0;
};

class IAppLovinCustomRewardedAdapter {
public:
    virtual ~IAppLovinCustomRewardedAdapter() = default;
    virtual bool IsRewardedRequested() const = 0;
    virtual pr::Task<void> RequestRewardedAd(std::string adUnitId) = 0;
};

} // namespace quendel
