/*
 * Sends the device profile, the time spent in the background and conversion data as provider
 * events. The user adapter keeps one timestamp between calls: SendAppBackground sets it and
 * SendAppForeground uses it up.
 */
#include "sdk/analytics/user/AbstractUserAnalytics.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "platform/loop/Engine.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/user/UserAnalyticsEventConstants.h"

namespace quendel {

std::chrono::system_clock::time_point AnalyticsUtcNow() {
    if (pr::Engine* engine = pr::Engine::TryCurrent()) return engine->Clock().UtcNow();
    return std::chrono::system_clock::now();
}

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo&, const JsonMap& data) {
    analytics.SendEvent(UserInfoEventName, &data);
}

// A second background report before a return overwrites the first, so the time counts from the
// latest one.
void AbstractUserAnalytics::SendAppBackground() { _backgroundTimestamp = AnalyticsUtcNow(); }

void AbstractUserAnalytics::SendAppForeground() {
    // Without a background report there is no time to tell; a made-up figure would mislead.
    if (!_backgroundTimestamp) return;
    // Held in seconds as a double: 65.4321 seconds is reported as 65.43.
    const std::chrono::duration<double> inBackground = AnalyticsUtcNow() - *_backgroundTimestamp;
    // Cleared so that a second foreground report in a row sends nothing.
    _backgroundTimestamp.reset();
    JsonMap properties{{UserAnalyticsEventConstants::ParameterName::TimeInBackground,
                        BasicUtility::RoundToDecimal(inBackground.count(), 2)}};
    analytics.SendEvent(UserAnalyticsEventConstants::EventName::AppForeground, &properties);
}

void AbstractAnalyticsConversion::SendConversion(const std::string& serviceName, const JsonMap& data) {
    JsonMap properties{{ServiceParameter, serviceName}};
    // try_emplace keeps what is already there, so a "_service" key inside data cannot replace the
    // service name set above.
    for (const auto& [key, value] : data)
        properties.try_emplace(key, value);
    analytics.SendEvent(ConversionEventName, &properties);
}

} // namespace quendel
