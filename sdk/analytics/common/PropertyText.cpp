/*
 * Converts property values to plain text and tests text for blankness.
 */
#include "sdk/analytics/common/PropertyText.h"

#include "foundation/utilities/json/JsonUtility.h"

namespace quendel {

std::string PropertyText(const JsonValue& value) {
    // Texts are returned before serialization, which would put them in quotes and escape
    // characters.
    if (const std::string* text = value.As<std::string>()) return *text;
    if (const bool* flag = value.As<bool>()) return *flag ? "True" : "False";
    if (value.IsNull()) return "";
    return JsonUtility::Serialize(value);
}

bool IsNullOrWhiteSpace(const std::string& text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos; }

} // namespace quendel
