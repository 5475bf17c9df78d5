#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pr {

/// A JSON document read from outside input, or why it was refused.
template <class Json> struct JsonInputResult {
    std::optional<Json> Value;
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
};

/// The one way a text from outside the program (a file, a stored record, a stand-in's answer)
/// becomes JSON. nlohmann's parser recurses once per nesting level and stops reading at a NUL byte,
/// so the text is checked first: nesting beyond `MaxDepth` and NUL bytes anywhere are refused
/// before the parser runs, and content after the value is refused by the parser.
class JsonInput {
public:
    static constexpr std::size_t MaxDepth = 64;

    /// Why `text` must not reach the parser, or none when it may. One pass over the text that
    /// counts brackets outside strings only.
    static std::optional<std::string> CheckShape(std::string_view text);

    /// Parses `text` as one whole JSON value; the error names what is wrong and where.
    template <class Json = nlohmann::json> static JsonInputResult<Json> Parse(std::string_view text) {
        JsonInputResult<Json> result;
        if (auto refused = CheckShape(text)) {
            result.Error = std::move(*refused);
            return result;
        }
        try {
            result.Value = Json::parse(text.begin(), text.end());
        } catch (const typename Json::exception& error) {
            result.Error = error.what();
        }
        return result;
    }
};

} // namespace pr
