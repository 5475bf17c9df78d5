#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <string>

namespace quendel {

/// A property's text form: a text as it is, a boolean as True or False, null as empty, anything
/// else as its compact JSON.
std::string PropertyText(const JsonValue& value);

/// Empty or only white space.
bool IsNullOrWhiteSpace(const std::string& text);

} // namespace quendel
