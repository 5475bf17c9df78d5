/*
 * Wraps a new value in the "Value" member of a named field, leaving the wrapper's other members as
 * they were.
 */
#include "foundation/utilities/save/VersionConverterReactiveBase.h"

void VersionConverterReactiveBase::ChangeReactiveValue(Json& object, std::string_view name, Json value) {
    Json& member = object[std::string(name)];
    // Covers a missing member, which operator[] has just added as null, and one stored as a bare
    // value.
    if (!member.is_object()) member = Json::object();
    member["Value"] = std::move(value);
}
