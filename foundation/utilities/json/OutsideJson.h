#pragma once

#include "platform/json/JsonInput.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string_view>

/// Malformed JSON text, with where and why.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The utility library's readers of JSON text from outside (files, stand-ins, remote values), over
/// the program's one checked entry pr::JsonInput: nesting deeper than `MaxDepth`, NUL bytes and
/// content after the value are refused. Throws JsonParseError with the reason.
class OutsideJson final {
public:
    static constexpr std::size_t MaxDepth = pr::JsonInput::MaxDepth;
    /// Objects keep their members in text order.
    static nlohmann::ordered_json Parse(std::string_view text);
    /// For reading typed records, whose fields are found by name.
    static nlohmann::json ParseRecord(std::string_view text);
};
