/*
 * Prepares provider events for the log, masking values by the name they stand under. The check for
 * masked names runs first, so the masked copy is built only for events that need one.
 */
#include "sdk/analytics/common/LoggedProperties.h"

#include "platform/clients/common/Journal.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

JsonMap LoggedProperties(const JsonMap& properties) {
    JsonMap logged;
    for (const auto& [key, value] : properties) {
        // Nested maps are handled by recursion, so inner names are judged one by one.
        if (const JsonMap* nested = value.As<JsonMap>())
            logged.insert_or_assign(key, JsonValue(LoggedProperties(*nested)));
        else if (pr::clients::Journal::IsSecretName(key))
            logged.insert_or_assign(key, JsonValue(pr::clients::Journal::Masked(PropertyText(value))));
        else
            logged.insert_or_assign(key, value);
    }
    return logged;
}

bool HasMaskedNames(const JsonMap& properties) {
    for (const auto& [key, value] : properties) {
        const JsonMap* nested = value.As<JsonMap>();
        // Must follow the same rule as the copying function above, or an event that needs masking
        // would be logged as it is.
        if (nested ? HasMaskedNames(*nested) : pr::clients::Journal::IsSecretName(key)) return true;
    }
    return false;
}

void LogProviderEvent(std::string_view serviceName, std::string_view eventName, const JsonMap* properties,
                      const std::string* json) {
    ILogger& logger = Quendel::Logger();
    if (!properties || properties->empty())
        logger.LogEvent(serviceName, eventName, std::string_view());
    else if (HasMaskedNames(*properties))
        logger.LogEvent(serviceName, eventName, LoggedProperties(*properties));
    else if (json)
        logger.LogEvent(serviceName, eventName, std::string_view(*json));
    else
        logger.LogEvent(serviceName, eventName, *properties);
}

} // namespace quendel
