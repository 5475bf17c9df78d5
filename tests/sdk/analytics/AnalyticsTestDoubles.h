/*
 * Two test doubles for analytics code: a provider that stores what it is sent, and an ad record
 * whose answers come from plain fields. Code under test calls SendEvent, and the test then reads
 * the stored events directly or through their names. The ad record works the other way round: a
 * test sets fields first, and the code under test reads them through the interface. Neither double
 * checks its input.
 */
#pragma once

#include "foundation/utilities/json/JsonUtility.h"
#include "sdk/ads/IAdActionParams.h"
#include "sdk/analytics/IAnalytics.h"

#include <string>
#include <vector>

namespace sdk_test {

/// A provider that keeps what it was sent: the event name and the properties as compact JSON
/// (empty when they were absent).
class RecordingAnalytics final : public quendel::IAnalytics {
public:
    // json and properties hold the same data in two forms: text for comparing a whole payload, the
    // map for looking up single keys.
    struct Event {
        std::string name;
        std::string json;
        JsonMap properties;
    };

    std::string ServiceName() const override { return "Recording"; }
    // Copies the map, so the sender may destroy its own once the call returns. A null map and an
    // empty one both leave properties empty; json tells them apart, being empty for null alone.
    void SendEvent(const std::string& eventName, const JsonMap* properties) override {
        events.push_back({eventName,
                          properties ? JsonUtility::Serialize(JsonValue(*properties)) : std::string(),
                          properties ? *properties : JsonMap{}});
    }
    // Names come in sending order with repeats kept, so a comparison also catches an event sent
    // twice.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<Event> events;
};

/// An ad module's record with the fields the analytics read.
struct TestAdActionParams final : quendel::IAdActionParams {
    std::optional<std::string> mediation = std::string("AppLovin");
    quendel::AdType adType = quendel::AdType::Interstitial;
    quendel::AdActionResultType result = quendel::AdActionResultType::Success;
    std::int32_t errorCode = 0;
    std::string errorMessage;
    std::optional<std::string> network = std::string("sample_network");
    std::optional<std::string> format = std::string("INTER");
    // Left without a value, unlike the other optional fields, so the default record also covers an
    // absent country.
    std::optional<std::string> country;
    double revenue = 0.0125;
    std::optional<std::string> placement = std::string("inter_win");
    std::optional<std::string> creative = std::string("creative-1");
    JsonMap impression;

    // The accessors that return a reference expose the field itself: a later change to the field
    // shows through it, and the record must outlive it.
    const std::optional<std::string>& MediationName() const override { return mediation; }
    quendel::AdType GetAdType() const override { return adType; }
    quendel::AdActionResultType ActionResultType() const override { return result; }
    std::int32_t ErrorCode() const override { return errorCode; }
    const std::string& ErrorMessage() const override { return errorMessage; }
    const std::optional<std::string>& AdNetworkName() const override { return network; }
    const std::optional<std::string>& AdFormatName() const override { return format; }
    const std::optional<std::string>& CountryCode() const override { return country; }
    double Revenue() const override { return revenue; }
    const std::optional<std::string>& Placement() const override { return placement; }
    const std::optional<std::string>& CreativeId() const override { return creative; }
    // Fixed text that does not follow adType; a test that changes adType still gets this name.
    std::string AdTypeName() const override { return "Interstitial"; }
    const JsonMap& GetImpressionParameters() const override { return impression; }
};

} // namespace sdk_test
