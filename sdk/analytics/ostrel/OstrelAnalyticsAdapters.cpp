/*
 * Turns SDK data objects into property maps and sends each as one named event through the
 * adapter's IAnalytics. Each map is a local passed by address, so it is valid for the duration of
 * SendEvent and no longer. Value maps and user-time figures with nothing to report are left out
 * rather than sent empty or zero.
 */
#include "sdk/analytics/ostrel/OstrelAnalyticsAdapters.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/heartbeats/HeartbeatData.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsConstants.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/privacy/CmpInfo.h"

namespace quendel {

namespace P = OstrelAnalyticsConstants::ParameterName;
namespace E = OstrelAnalyticsConstants::EventName;

void OstrelAnalyticsHeartbeats::SendHeartbeat(const IHeartbeatData& data) {
    JsonMap properties{{P::Distance, data.Distance()},
                       {P::TouchTime, data.TouchTime()},
                       {P::NonTouchTime, data.NonTouchTime()},
                       {P::NonGameTime, data.NonGameTime()},
                       {P::AllTime, data.AllTime()},
                       {P::TouchCount, data.TouchCount()},
                       {P::ScreenOrientation, data.ScreenOrientation()},
                       {P::BatteryLevel, data.BatteryLevel()},
                       {P::BatteryStatus, data.BatteryStatus()}};
    // Keeps empty maps out of the event, so a reader has to take a missing key as no entries.
    auto addWhenFilled = [&properties](const char* key, const JsonMap& values) {
        if (!values.empty()) properties.insert_or_assign(key, values);
    };
    addWhenFilled(P::CurrentValues, data.CurrentValues());
    addWhenFilled(P::IncomeValues, data.IncomeValues());
    addWhenFilled(P::ExpensesValues, data.ExpensesValues());
    addWhenFilled(P::GameSpecificActions, data.GameSpecificActions());
    _analytics.SendEvent(E::Heartbeat, &properties);
}

// Sums the modules' user-dependent time to report start-up with and without it. With InitTime 5,
// module A at 2 with 1.5 of user time and module B at 1 with none, A gets init_time_no_user 0.5, B
// gets no such key, and the event gets sdk_init_time_no_user 5 - 1.5 = 3.5.
void OstrelAnalyticsUser::SendQuendelSdkInited(const QuendelInitInfo& initInfo) {
    JsonMap properties{{P::TimeSinceStartup, initInfo.TimeSinceStartup}, {P::SdkInitTime, initInfo.InitTime}};
    JsonMap modules;
    float userDependent = 0;
    for (const auto& [module, info] : initInfo.ModuleInfos) {
        JsonMap entry;
        for (const TimeRecord& record : info.Records)
            entry.insert_or_assign(record.Name, record.Time);
        // Written after the records so that the module's own total wins over a record named
        // init_time.
        entry.insert_or_assign(P::InitTime, info.InitTime);
        const float moduleUserTime = info.UserDependentTime();
        if (moduleUserTime > 0) {
            entry.insert_or_assign(P::WithoutUserInitTime, info.InitTime - moduleUserTime);
            userDependent += moduleUserTime;
        }
        // Keyed by name: a second module with the same name replaces the first here, though both
        // count in userDependent.
        modules.insert_or_assign(info.Name, std::move(entry));
    }
    if (userDependent > 0)
        properties.insert_or_assign(P::WithoutUserSdkInitTime, initInfo.InitTime - userDependent);
    if (!modules.empty()) properties.insert_or_assign(P::MudulesInfo, std::move(modules));
    analytics.SendEvent(E::QdSdkInit, &properties);
}

// The time goes through ToStringInvariant instead of being stored as it is; the other three values
// are stored as given.
void OstrelAnalyticsUser::SendCmpClosed(const ICmpInfo& info) {
    JsonMap properties{{P::Num, info.Num()},
                       {P::TcfString, info.TcfString()},
                       {P::AdditionalConsents, info.AdditionalConsents()},
                       {P::Time, BasicUtility::ToStringInvariant(info.Time(), 2, true)}};
    analytics.SendEvent(E::CmpChoice, &properties);
}

void OstrelAnalyticsUser::SendTryShowUpdateCmp(int formNumber) {
    JsonMap properties{{P::Num, formNumber}};
    analytics.SendEvent(E::CmpUpdateTryShow, &properties);
}

} // namespace quendel
