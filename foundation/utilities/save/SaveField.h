#pragma once

#include "foundation/utilities/reactive/ReactivePropertyBool.h"
#include "foundation/utilities/reactive/ReactivePropertyDateTimeNullable.h"
#include "foundation/utilities/reactive/ReactivePropertyInt.h"
#include "foundation/utilities/reactive/ReactivePropertyString.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A saved map from text to integer that keeps its insertion order, as it is stored.
using SaveIntMap = nlohmann::ordered_map<std::string, std::int32_t>;

/// One saved field of a record: its stored member name and the value it lives in.
struct SaveField {
    std::string_view Name;
    std::variant<ReactivePropertyInt*, ReactivePropertyBool*, ReactivePropertyString*,
                 ReactivePropertyDateTimeNullable*, SaveIntMap*>
        Value;
};

/// The saved fields of a record in declaration order.
using SaveFields = std::vector<SaveField>;
