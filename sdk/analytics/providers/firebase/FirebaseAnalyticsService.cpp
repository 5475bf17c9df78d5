/*
 * Starts Firebase Analytics once its dependencies are known to be usable, then sends events with
 * typed parameters. Initialize takes one of three routes: it uses a decision already made, runs
 * its own check, or waits for the shared check's events. The routes meet in OnDependencies, which
 * sets the log level and reports the status.
 */
#include "sdk/analytics/providers/firebase/FirebaseAnalyticsService.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "platform/clients/analytics_dependencies/AnalyticsDependencyClient.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/clients/firebase_analytics/FirebaseAnalyticsClient.h"
#include "sdk/analytics/common/LoggedProperties.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/logging/LoggingSettings.h"
#include "sdk/core/remote_config/FirebaseDependencies.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace quendel {

namespace {

pr::clients::FirebaseAnalyticsClient* Client() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->FirebaseAnalytics() : nullptr;
}

/// One property as the client's parameter: integer, double (floats widened, so none goes out as
/// text), or text; NaN and the infinities, which no number parameter can hold, as null.
nlohmann::json Parameter(const JsonValue& value) {
    // The float test keeps 3.0 a double, so a parameter does not change type from event to event
    // with its value.
    if (const auto whole = value.AsInteger(); whole && !value.Is<float>() && !value.Is<double>())
        return *whole;
    // Reached for unsigned values that AsInteger gives nothing for, and keeps them as numbers.
    if (const std::uint64_t* large = value.As<std::uint64_t>()) return *large;
    if (value.Is<float>() || value.Is<double>()) {
        const double number = *value.AsNumber();
        return std::isfinite(number) ? nlohmann::json(number) : nlohmann::json();
    }
    if (const std::string* text = value.As<std::string>()) return *text;
    // Sent as text, not as a JSON boolean; a null value below becomes empty text.
    if (const bool* flag = value.As<bool>()) return *flag ? "True" : "False";
    if (value.IsNull()) return "";
    // What remains, such as lists and nested maps, is flattened to one JSON text.
    return JsonUtility::Serialize(value);
}
} // namespace

void FirebaseAnalyticsService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _loggingSettings = locator.Resolve<LoggingSettings>();
}

int FirebaseAnalyticsService::Priority() const { return std::numeric_limits<int>::max(); }

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize Firebase");
    // A decision already made is used directly instead of waiting for an event that may have been
    // raised before this call.
    if (const auto decided = FirebaseDependencies::Decided()) {
        // "Off" says only that the remote configuration did not need the check: ask on our own.
        if (*decided == FirebaseDependencies::Outcome::Off)
            CheckOwnDependencies();
        else
            OnDependencies(*decided == FirebaseDependencies::Outcome::Available);
        return;
    }
    // Both handlers are connected before Check, so an answer given during that call is not missed.
    _ready = FirebaseDependencies::OnFirebaseDependenciesReady().Add([this] { OnDependencies(true); });
    _unavailable = FirebaseDependencies::OnFirebaseDependenciesUnavailable().Add(
        [this](FirebaseDependencies::Outcome) { OnDependencies(false); });
    FirebaseDependencies::Check(true);
}

void FirebaseAnalyticsService::CheckOwnDependencies() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    if (!clients) {
        OnDependencies(false);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    clients->AnalyticsDependencies().CheckAndFixDependenciesAsync(
        [this, alive](pr::clients::DependencyStatus status) {
            // The callback may come after the service is destroyed; the weak pointer does not keep
            // it alive, so it is tested before any member is used.
            if (alive.expired()) return;
            const bool available = status == pr::clients::DependencyStatus::Available;
            if (!available)
                Quendel::Logger().LogError(fmt::format("Could not resolve all Firebase dependencies: {}",
                                                       pr::clients::DependencyStatusName(status)));
            OnDependencies(available);
        });
}

void FirebaseAnalyticsService::OnDependencies(bool available) {
    // Dropping both connections keeps a later event from reporting a second status; on the direct
    // routes this call has connected nothing.
    _ready.Disconnect();
    _unavailable.Disconnect();
    if (!available) {
        // The check has logged why.
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    if (auto* client = Client()) {
        // Without settings the level is Error. The SDK's Info maps to the client's "Debug"; an
        // unsupported level leaves the client's level unchanged and start-up still succeeds.
        const LogLevel level = _loggingSettings ? _loggingSettings->CurrentLogLevel() : LogLevel::Error;
        switch (level) {
        case LogLevel::Info:
            client->SetLogLevel("Debug");
            break;
        case LogLevel::Warning:
            client->SetLogLevel("Warning");
            break;
        case LogLevel::Error:
            client->SetLogLevel("Error");
            break;
        default:
            Quendel::Logger().LogError("Unsupported LogLevel");
            break;
        }
    }
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void FirebaseAnalyticsService::SendEvent(const std::string& eventName, const JsonMap* properties) {
    if (IsNullOrWhiteSpace(eventName)) return;
    // Starts as an object, so an event without properties sends {} and not null.
    nlohmann::json parameters = nlohmann::json::object();
    if (properties)
        for (const auto& [key, value] : *properties)
            parameters[key] = Parameter(value);
    if (auto* client = Client()) client->LogEvent(eventName, parameters);
    // Logged with the original properties, not the converted parameters, and also when there is no
    // client.
    LogProviderEvent(Name, eventName, properties);
}

} // namespace quendel
