/*
 * Turns JSON into indented text by trying the one-line form of a value first and opening it up
 * only when that is too long. The same test is then made for each member, so a long object can
 * still hold short members on single lines. Number prepares floats so that they print briefly in
 * such text.
 */
#include "gameplay/levels/JsonLayout.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

/// Longest one-line form kept on one line; longer values get one member per line.
constexpr size_t kMaxInlineLength = 100;
constexpr int kIndent = 2;

// Invalid UTF-8 is replaced, because dump would otherwise throw on it.
std::string Plain(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// The one-line form with a space after each separator.
std::string Inline(const Json& value) {
    if (!value.is_structured()) return Plain(value);
    std::string text = value.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        text += first ? "" : ", ";
        first = false;
        if (value.is_object()) text += Plain(Json(it.key())) + ": ";
        text += Inline(*it);
    }
    return text + (value.is_object() ? "}" : "]");
}

void Append(const Json& value, int depth, std::string& out) {
    // The limit counts the value alone, so indentation, key and comma can make the finished line
    // longer.
    if (const std::string line = Inline(value); line.size() <= kMaxInlineLength) {
        out += line;
        return;
    }
    const std::string inner(static_cast<size_t>((depth + 1) * kIndent), ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += first ? "" : ",\n";
        first = false;
        out += inner;
        if (value.is_object()) out += Plain(Json(it.key())) + ": ";
        Append(*it, depth + 1, out);
    }
    out += "\n" + std::string(static_cast<size_t>(depth * kIndent), ' ') + (value.is_object() ? "}" : "]");
}

} // namespace

std::string JsonLayout::Format(const nlohmann::ordered_json& value) {
    std::string out;
    Append(value, 0, out);
    return out + "\n";
}

nlohmann::ordered_json JsonLayout::Number(float value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double shortest = value;
    // Parsing the short text as a double leaves out the extra digits that widening the float would
    // bring along.
    std::from_chars(text.data(), written.ptr, shortest);
    // Whole values become integers, so 2.0f is written "2" and not "2.0".
    if (shortest == static_cast<double>(static_cast<long long>(shortest)) && std::abs(shortest) < 1e15)
        return static_cast<long long>(shortest);
    return shortest;
}
