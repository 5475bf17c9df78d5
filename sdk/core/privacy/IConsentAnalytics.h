#pragma once

namespace quendel {

class ICmpInfo;

/// Where the consent manager sends its records: the user analytics, bound by the analytics module.
/// Absent while no analytics module runs; the consent manager then keeps its record.
class IConsentAnalytics {
public:
    virtual ~IConsentAnalytics() = default;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

} // namespace quendel
