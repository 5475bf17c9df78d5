/*
 * Stands in for the ads analytics service and turns each report into a plain record that tests can
 * search by name, order, values and time. The overrides pass a name and their data to one of the
 * Add overloads, which append to a single public list. Of and Road then read that list: the first
 * gives whole records, the second gives short strings for comparing sequences. Nothing is ever
 * removed, so counts run from the start of the test.
 */
#pragma once

#include "platform/loop/Time.h"
#include "sdk/ads/AdNames.h"
#include "sdk/analytics/IAnalyticsAdsService.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sdk_test {

/// An ads analytics service that writes down every report: its name, the record's type, result,
/// placement and error, and the real time it came.
class RecordingAdsAnalytics final : public quendel::IAnalyticsAdsService {
public:
    // One shape serves all kinds of report. Fields that a call does not supply keep these
    // defaults, so an empty placement or a zero revenue can also mean that the report has no such
    // value.
    struct Report {
        std::string call;
        quendel::AdType adType = quendel::AdType::None;
        quendel::AdActionResultType result = quendel::AdActionResultType::Unknown;
        std::string placement;
        int errorCode = 0;
        std::string errorMessage;
        double revenue = 0;
        /// The pre-bid reports' own time and "type" pair.
        float requestTime = 0;
        std::string requestKind;
        // Real time in seconds when the report arrived; tests subtract two of these to measure a
        // delay.
        double at = 0;
    };

    // In order of arrival, across all calls and ad types.
    std::vector<Report> reports;

    /// The reports of one call, in order.
    std::vector<Report> Of(const std::string& call) const {
        // Copies the matches, so the result stays valid, and unchanged, when later reports make
        // the list grow.
        std::vector<Report> found;
        std::copy_if(reports.begin(), reports.end(), std::back_inserter(found),
                     [&](const Report& report) { return report.call == call; });
        return found;
    }
    /// "call:type" of every report of these calls, in order (a compact road for assertions).
    std::vector<std::string> Road(const std::vector<std::string>& calls) const {
        // Order comes from the reports, not from the names passed in. A rewarded show gives
        // "AdShow:RewardedVideo"; a report without a type ends in ":None".
        std::vector<std::string> road;
        for (const Report& report : reports)
            if (std::find(calls.begin(), calls.end(), report.call) != calls.end())
                road.push_back(report.call + ":" + quendel::AdTypeToString(report.adType));
        return road;
    }

    void SendAdRequested(const quendel::IAdActionParams& params) override { Add("AdRequested", params); }
    void SendAdLoaded(const quendel::IAdActionParams& params) override { Add("AdLoaded", params); }
    void SendAdLoadFailed(const quendel::IAdActionParams& params) override { Add("AdLoadFailed", params); }
    void SendAdTryShow(const quendel::IAdActionParams& params) override { Add("AdTryShow", params); }
    void SendAdShow(const quendel::IAdActionParams& params) override { Add("AdShow", params); }
    void SendAdShowFailed(const quendel::IAdActionParams& params) override { Add("AdShowFailed", params); }
    void SendAdNeeded(const quendel::IAdActionParams& params) override { Add("AdNeeded", params); }
    void SendAdFullyWatched(const quendel::IAdActionParams& params) override {
        Add("AdFullyWatched", params);
    }
    void SendAdClosed(const quendel::IAdActionParams& params) override { Add("AdClosed", params); }
    void SendAdClicked(const quendel::IAdActionParams& params) override { Add("AdClicked", params); }
    void SendAdImpressionReceived(const quendel::IAdActionParams& params) override {
        Add("AdImpressionReceived", params);
    }
    void SendMediationInit(const std::string& name, const std::string&) override {
        // The mediation's name becomes part of the call name, so searches must use the full
        // "MediationInit:AppLovin". The second argument is not recorded.
        Add("MediationInit:" + name);
    }
    void SendMediationInitSuccess(const std::string& name) override { Add("MediationInitSuccess:" + name); }
    void SendMediationInitFail(const std::string& name) override { Add("MediationInitFail:" + name); }
    void SendCustomAdapterAdRequestStart(const quendel::ICustomAdapterRequestAdData& data) override {
        // The four pre-bid calls share the "Prebid" prefix, by which tests can gather them
        // whatever their outcome.
        Add("PrebidStart", data);
    }
    void SendCustomAdapterAdRequestSuccess(const quendel::ICustomAdapterRequestAdData& data) override {
        Add("PrebidSuccess", data);
    }
    void SendCustomAdapterAdRequestFail(const quendel::ICustomAdapterRequestAdData& data) override {
        Add("PrebidFail", data);
    }
    void SendCustomAdapterAdRequestTimeout(const quendel::ICustomAdapterRequestAdData& data) override {
        Add("PrebidTimeout", data);
    }
    // Registrations are dropped and the view count is a fixed zero, so nothing is forwarded and no
    // count builds up.
    void AddAnalyticsAdMediations(std::shared_ptr<quendel::IAnalyticsAdMediations>) override {}
    void AddAnalyticsAds(std::shared_ptr<quendel::IAnalyticsAds>, quendel::AdType) override {}
    std::int32_t GetFullViewsCount(quendel::AdType) const override { return 0; }

private:
    // The one place that appends. The other two overloads call it first and then complete the
    // entry it left at the end of the list.
    void Add(std::string call) {
        Report report;
        report.call = std::move(call);
        report.at = pr::Time::RealtimeSinceStartup();
        reports.push_back(std::move(report));
    }
    void Add(std::string call, const quendel::IAdActionParams& params) {
        Add(std::move(call));
        // Valid only until the list grows again, so all the fields are filled in before anything
        // else is added.
        Report& report = reports.back();
        report.adType = params.GetAdType();
        report.result = params.ActionResultType();
        // A missing placement and an empty one look the same in the record.
        report.placement = params.Placement().value_or("");
        report.errorCode = params.ErrorCode();
        report.errorMessage = params.ErrorMessage();
        report.revenue = params.Revenue();
    }
    // Leaves the result, placement and revenue at their defaults, as this data is not read for
    // them.
    void Add(std::string call, const quendel::ICustomAdapterRequestAdData& data) {
        Add(std::move(call));
        Report& report = reports.back();
        report.adType = data.GetAdType();
        report.requestTime = data.Time();
        report.errorCode = data.ErrorCode();
        report.errorMessage = data.ErrorMessage();
        // The entry is optional and may hold another type. In both cases the kind stays empty and
        // the report is still kept.
        auto type = data.Data().find("type");
        if (type != data.Data().end())
            if (const std::string* kind = type->second.As<std::string>()) report.requestKind = *kind;
    }
};

} // namespace sdk_test
