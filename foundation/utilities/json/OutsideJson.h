#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

/// Malformed JSON text, with where and why.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one place the utility library reads JSON text from outside (files, stand-ins, remote values):
/// more than `MaxDepth` nested arrays and objects are refused, so a hostile text cannot exhaust the
/// stack of the code that walks the result. Throws JsonParseError.
class OutsideJson final {
public:
    static constexpr int MaxDepth = 128;
    /// Objects keep their members in text order.
    static nlohmann::ordered_json Parse(std::string_view text);
    /// For reading typed records, whose fields are found by name.
    static nlohmann::json ParseRecord(std::string_view text);
};
