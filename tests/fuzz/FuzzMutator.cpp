#include "tests/fuzz/FuzzMutator.h"

#include <array>
#include <string_view>

namespace fuzz {

namespace {

using namespace std::string_view_literals;

constexpr std::array kTokens = {
    "{"sv,           "}"sv,
    "["sv,           "]"sv,
    ","sv,           ":"sv,
    "\""sv,          "null"sv,
    "true"sv,        "false"sv,
    "0"sv,           "-1"sv,
    "1e-320"sv,      "3e38"sv,
    "4e38"sv,        "1e400"sv,
    "-0"sv,          "NaN"sv,
    "\\u0000"sv,     "\\ud800"sv,
    "\xff\xfe"sv,    "\xc3\x28"sv,
    "\0garbage"sv,   "\"\":"sv,
    "2147483647"sv,  "2147483648"sv,
    "-2147483649"sv, "18446744073709551616"sv,
    "1e9"sv,         "\"x\":1,\"x\":2"sv,
};

constexpr std::array kNumbers = {
    "1e-320"sv,
    "3e38"sv,
    "-3e38"sv,
    "4e38"sv,
    "1e400"sv,
    "1e9"sv,
    "-1e9"sv,
    "0"sv,
    "-0.0"sv,
    "2147483647"sv,
    "2147483648"sv,
    "-2147483648"sv,
    "1e-45"sv,
    "0.5"sv,
    "99999999999999999999999999999999999999"sv,
    "123456789012345678901234567890.5e-10"sv,
};

bool IsNumberStart(char c) { return c == '-' || (c >= '0' && c <= '9'); }

bool IsNumberPart(char c) { return IsNumberStart(c) || c == '.' || c == 'e' || c == 'E' || c == '+'; }

} // namespace

std::size_t FuzzMutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
}

std::string FuzzMutator::Mutate(const std::vector<std::string>& corpus) {
    std::string text = corpus[Below(corpus.size())];
    const std::size_t changes = 1 + Below(3);
    for (std::size_t i = 0; i < changes; ++i)
        MutateOnce(text, corpus);
    return text;
}

void FuzzMutator::MutateOnce(std::string& text, const std::vector<std::string>& corpus) {
    const std::size_t at = Below(text.size() + 1);
    // Half of the changes keep the text JSON, so the readers behind the parser are reached too.
    const std::size_t change = Below(14);
    if (change < 3) {
        ReplaceNumber(text);
    } else if (change < 5) {
        NestNumber(text);
    } else if (change < 7) {
        ReplaceString(text);
    } else if (change == 7) {
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
    } else if (change == 8) {
        text.insert(at, 1, static_cast<char>(Below(256)));
    } else if (change == 9) {
        text.erase(at, 1 + Below(16));
    } else if (change == 10) {
        InsertToken(text);
    } else if (change == 11) {
        Splice(text, corpus);
    } else if (change == 12) {
        Nest(text);
    } else {
        text.resize(at);
    }
}

void FuzzMutator::InsertToken(std::string& text) {
    text.insert(Below(text.size() + 1), kTokens[Below(kTokens.size())]);
}

/// The first number at or after a random place: its start and end, or none.
std::optional<std::pair<std::size_t, std::size_t>> FuzzMutator::FindNumber(const std::string& text) {
    std::size_t start = Below(text.size());
    while (start < text.size() && !IsNumberStart(text[start]))
        ++start;
    if (start >= text.size()) return std::nullopt;
    std::size_t end = start + 1;
    while (end < text.size() && IsNumberPart(text[end]))
        ++end;
    return std::pair{start, end};
}

/// A number of the text becomes one at an edge of what floats, doubles and ints hold.
void FuzzMutator::ReplaceNumber(std::string& text) {
    if (const auto number = FindNumber(text))
        text.replace(number->first, number->second - number->first, kNumbers[Below(kNumbers.size())]);
}

/// A number of the text is wrapped in arrays, around the depth limit or far beyond it.
void FuzzMutator::NestNumber(std::string& text) {
    const auto number = FindNumber(text);
    if (!number) return;
    const std::size_t depth = 1 + Below(Below(2) == 0 ? 70 : 100000);
    text.insert(number->second, depth, ']');
    text.insert(number->first, depth, '[');
}

/// The text of a string of the text becomes a hostile one: huge, escaped, empty or not UTF-8.
void FuzzMutator::ReplaceString(std::string& text) {
    const std::size_t open = text.find('"', Below(text.size()));
    if (open == std::string::npos) return;
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) return;
    static const std::array<std::string, 5> replacements = {std::string(100000, 'x'), "\\u0000\\ud83d\\ude00",
                                                            "", "\xc3\x28", "../../etc/passwd"};
    text.replace(open + 1, close - open - 1, replacements[Below(replacements.size())]);
}

void FuzzMutator::Splice(std::string& text, const std::vector<std::string>& corpus) {
    const std::string& other = corpus[Below(corpus.size())];
    const std::size_t from = Below(other.size() + 1);
    const std::size_t length = Below(other.size() - from + 1);
    text.insert(Below(text.size() + 1), other, from, length);
}

/// Wraps a random place in many arrays or objects, closed or not.
void FuzzMutator::Nest(std::string& text) {
    const std::size_t depth = 1 + Below(Below(2) == 0 ? 80 : 200000);
    const bool objects = Below(2) == 0;
    std::string open, close;
    for (std::size_t i = 0; i < depth; ++i)
        open += objects ? "{\"a\":" : "[";
    close.assign(depth, objects ? '}' : ']');
    const std::size_t at = Below(text.size() + 1);
    if (Below(4) != 0) text.insert(at, close);
    text.insert(at, open);
}

} // namespace fuzz
