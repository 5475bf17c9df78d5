#pragma once

#include "foundation/utilities/save/VersionConverterBase.h"

/// A converter for records whose fields are reactive values, stored as {"Value": v}.
class VersionConverterReactiveBase : public VersionConverterBase {
public:
    using VersionConverterBase::VersionConverterBase;

protected:
    /// Sets the "Value" inside the member `name`, making the member when it is missing.
    static void ChangeReactiveValue(Json& object, std::string_view name, Json value);
};
