#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pr {

/// The parse entry for JSON that comes from outside the program (files a person can edit, a
/// stand-in's answers): no exceptions, and a bound on nesting so a hostile file cannot exhaust
/// the stack of the recursive parser.
class JsonInput {
public:
    static constexpr int kMaxDepth = 64;
    /// The document, or none with the reason in `error`.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
};

} // namespace pr
