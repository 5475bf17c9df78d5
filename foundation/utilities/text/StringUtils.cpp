/*
 * Tests text for Cyrillic letters, makes random strings, words ordinals and reads floats. The
 * functions keep no state between calls. Decoding is left to Utf8 and number parsing to
 * TryParseFloat, so the code here mostly prepares their input and decides what a failure means.
 */
#include "foundation/utilities/text/StringUtils.h"

#include "foundation/utilities/text/Utf8.h"
#include "foundation/utilities/utils/NumberParser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

namespace Utils {

namespace {

constexpr std::string_view RandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The entry at index i is the word for i + 1. ToOrdinal takes its upper limit from the size of
// this array and expects each word to start with a small ASCII letter.
constexpr std::array<std::string_view, 31> Ordinals{
    "first",        "second",       "third",          "fourth",        "fifth",        "sixth",
    "seventh",      "eighth",       "ninth",          "tenth",         "eleventh",     "twelfth",
    "thirteenth",   "fourteenth",   "fifteenth",      "sixteenth",     "seventeenth",  "eighteenth",
    "nineteenth",   "twentieth",    "twenty - first", "twenty-second", "twenty-third", "twenty-fourth",
    "twenty-fifth", "twenty-sixth", "twenty-seventh", "twenty-eighth", "twenty-ninth", "thirtieth",
    "thirty-first"};
constexpr int LowestSuffixed = -29;

bool IsCyrillicLetter(char32_t c) { return (c >= 0x410 && c <= 0x44F) || c == 0x401; }

} // namespace

bool StringUtils::DoesContainCyrillicSymbols(std::string_view text) {
    // Utf8::Next moves i by at least one byte on each call, so the loop ends even when the text is
    // malformed.
    for (size_t i = 0; i < text.size();)
        if (IsCyrillicLetter(Utf8::Next(text, i))) return true;
    return false;
}

std::string StringUtils::RandomString(int length) {
    std::mt19937 random(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both bounds of the distribution are inclusive, hence the - 1: the indexes run from 0 to 35.
    std::uniform_int_distribution<size_t> pick(0, RandomAlphabet.size() - 1);
    std::string text;
    // A length of zero or less gives an empty string.
    for (int i = 0; i < length; ++i)
        text.push_back(RandomAlphabet[pick(random)]);
    return text;
}

std::string StringUtils::ToOrdinal(int number, bool isFirstUpperCase) {
    // Once this test and the next have passed, number lies in 1..31 and number - 1 is a valid
    // index. For example, 32 gives "32-th" and -30 gives "-30-th", while 0 throws.
    if (number > static_cast<int>(Ordinals.size()) || number < LowestSuffixed)
        return std::to_string(number) + "-th";
    if (number < 1) throw std::out_of_range("no ordinal word for " + std::to_string(number));
    std::string word(Ordinals[static_cast<size_t>(number - 1)]);
    if (isFirstUpperCase) word.front() = static_cast<char>(word.front() - 'a' + 'A');
    return word;
}

float StringUtils::StringToFloat(std::string_view value) {
    std::string text(value);
    // The comma is a decimal mark here and not a group separator: "1,5" reads as 1.5 and "1,234"
    // as 1.234.
    std::replace(text.begin(), text.end(), ',', '.');
    if (auto number = TryParseFloat(text, NumberStyles::Any)) return *number;
    throw std::invalid_argument("not a number: '" + std::string(value) + "'");
}

} // namespace Utils
