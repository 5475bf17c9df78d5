/*
 * Number texts are built by hand from decimal digits and a point position, so the locale's
 * separators do not reach the result. Both forms start from scientific text that FromScientific
 * splits into DecimalDigits. General takes the shortest digits and chooses between Positional and
 * Scientific; Fixed takes seven digits, rounds them with RoundDigits and lays them out with
 * FixedDigits.
 */
#include "foundation/utilities/numbers/InvariantNumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int DoubleGeneralPrecision = 15;
constexpr int SingleGeneralPrecision = 7;
constexpr int SingleFixedDigits = 7;
// The lowest scale still written positionally: 0.0001 has scale -3 and stays "0.0001", while
// 0.00001 has scale -4 and becomes "1E-05".
constexpr int ScientificBelowScale = -3;

// A finite non-zero number as decimal digits (no leading zero) and the place of the point: the
// value is 0.<digits> times ten to the power `scale`.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// Reads "d.ddde+XX" as written by to_chars or printf in scientific form.
DecimalDigits FromScientific(std::string_view text) {
    DecimalDigits number;
    if (!text.empty() && text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') number.digits.push_back(c);
    // The added one moves the point from behind the first digit to before it: "1.25e+02" gives
    // digits "125" and scale 3, that is 0.125 times 1000.
    number.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return number;
}

// Without a precision argument to_chars writes the fewest digits that read back as the same T, so
// the type matters: 0.1f gives "1", not the longer digits of its double value.
template <class T> DecimalDigits ShortestDigits(T value) {
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    DecimalDigits number = FromScientific(std::string_view(buffer.data(), result.ptr));
    while (number.digits.size() > 1 && number.digits.back() == '0')
        number.digits.pop_back();
    return number;
}

std::string Scientific(const DecimalDigits& number) {
    std::string text(number.negative ? "-" : "");
    text.push_back(number.digits.front());
    if (number.digits.size() > 1) text.append(".").append(number.digits, 1);
    // The scale counts from before the first digit, the written exponent from behind it.
    const int exponent = number.scale - 1;
    std::string digits = std::to_string(std::abs(exponent));
    // The exponent has at least two digits: 7 becomes "07", 12 stays.
    if (digits.size() < 2) digits.insert(0, "0");
    return text.append(exponent < 0 ? "E-" : "E+").append(digits);
}

std::string Positional(const DecimalDigits& number) {
    std::string text(number.negative ? "-" : "");
    const int count = static_cast<int>(number.digits.size());
    // Digits "5" with scale -2 give "0.005"; further down, "12" with scale 5 gives "12000" and
    // "125" with scale 1 gives "1.25".
    if (number.scale <= 0)
        return text.append("0.").append(static_cast<size_t>(-number.scale), '0').append(number.digits);
    if (number.scale >= count)
        return text.append(number.digits).append(static_cast<size_t>(number.scale - count), '0');
    const auto point = static_cast<size_t>(number.scale);
    return text.append(number.digits, 0, point).append(".").append(number.digits, point);
}

template <class T> std::string GeneralText(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Zero must leave here, because DecimalDigits describes non-zero numbers; its sign is kept,
    // unlike in Fixed.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const DecimalDigits number = ShortestDigits(value);
    // A number whose own digits reach the point stays positional beyond the precision: 16777216f
    // has 8 digits and scale 8 and is written in full, while 1e7f has one digit and scale 8 and
    // becomes "1E+07".
    const int widest = std::max(static_cast<int>(number.digits.size()), precision);
    if (number.scale > widest || number.scale < ScientificBelowScale) return Scientific(number);
    return Positional(number);
}

// Keeps `kept` digits, rounding the rest away with halves away from zero.
void RoundDigits(DecimalDigits& number, int kept) {
    // The first digit lies at least one place below the last kept one, so the value cannot round
    // up: 0.004 at 1 decimal has kept -1 and becomes zero.
    if (kept < 0) {
        number.digits.clear();
        return;
    }
    if (kept >= static_cast<int>(number.digits.size())) return;
    // With kept 0 the first digit alone decides: 0.05 at 1 decimal rounds up, the emptied digits
    // skip the loop, and the insert below yields 0.1.
    const bool up = number.digits[static_cast<size_t>(kept)] >= '5';
    number.digits.resize(static_cast<size_t>(kept));
    if (!up) return;
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // The carry ran through every kept digit: 9.99 at 1 decimal keeps "99", turns it into "00",
    // then "100" with scale 2, giving "10.0".
    number.digits.insert(number.digits.begin(), '1');
    ++number.scale;
}

std::string FixedDigits(const DecimalDigits& number, int decimals) {
    std::string integral;
    std::string fraction;
    const int count = static_cast<int>(number.digits.size());
    for (int place = 0; place < number.scale; ++place)
        integral.push_back(place < count ? number.digits[static_cast<size_t>(place)] : '0');
    // Places below 0 are the zeros between the point and the first digit; places past the last
    // digit are filled with zeros too.
    for (int place = number.scale; place < number.scale + decimals; ++place)
        fraction.push_back(place >= 0 && place < count ? number.digits[static_cast<size_t>(place)] : '0');
    if (integral.empty()) integral = "0";
    // Tested after rounding, so -0.004 at 2 decimals gives "0.00" without a sign. No digits at all
    // also count as zero.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text(number.negative && !zero ? "-" : "");
    text.append(integral);
    if (decimals > 0) text.append(".").append(fraction);
    return text;
}

} // namespace

std::string InvariantNumberFormat::General(double value) {
    return GeneralText(value, DoubleGeneralPrecision);
}

std::string InvariantNumberFormat::General(float value) { return GeneralText(value, SingleGeneralPrecision); }

std::string InvariantNumberFormat::Fixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::max(decimals, 0);
    DecimalDigits number;
    if (value != 0) {
        std::array<char, 64> buffer{};
        // Going through seven digits first hides the binary error: 2.675f lies just below 2.675
        // but prints as 2.675000, so its last 5 rounds up.
        std::snprintf(buffer.data(), buffer.size(), "%.*e", SingleFixedDigits - 1,
                      static_cast<double>(value));
        number = FromScientific(buffer.data());
    }
    // The scale is the number of integral digits, so 2.675 at 2 decimals keeps 1 + 2 = 3 digits.
    // Zero has no digits and passes unchanged.
    RoundDigits(number, number.scale + decimals);
    return FixedDigits(number, decimals);
}
