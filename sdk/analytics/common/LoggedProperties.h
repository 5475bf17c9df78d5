#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <string>
#include <string_view>

namespace quendel {

/// A copy of event properties for log lines: values under names that mark identifiers of a person,
/// keys or tokens (at any depth) read "set" or "not set", as in the stand-ins' journals.
JsonMap LoggedProperties(const JsonMap& properties);
/// Whether any name, at any depth, is one `LoggedProperties` masks.
bool HasMaskedNames(const JsonMap& properties);

/// The SDK log's event line of a provider, with identifiers masked. `json`, when given, is the
/// properties' compact JSON the provider made already (written as it is when nothing is masked).
void LogProviderEvent(std::string_view serviceName, std::string_view eventName, const JsonMap* properties,
                      const std::string* json = nullptr);

} // namespace quendel
