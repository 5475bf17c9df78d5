/*
 * Reads integers and floating-point numbers from text, with the separators and symbols of a given
 * culture. The style is first turned into a set of Allow bits, which Reader consults while it
 * walks once through the text. Its result is a ParsedNumber, a sign with exact decimal digits and
 * a power of ten, so no precision is lost before the target type is known. ToInt32 or ToFloating
 * then converts it: the first refuses what does not fit, the second goes to infinity or zero. For
 * floating types, text that Reader refuses gets a second chance as a NaN or infinity symbol.
 */
#include "foundation/utilities/utils/NumberParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Utils {

namespace {

// The last digit may be added at 99999, so the exponent kept is at most 999999.
constexpr int MaxExponentMagnitude = 100000; // far beyond any double, keeps the sums small

enum Allow : unsigned {
    White = 1u << 0,
    LeadingSign = 1u << 1,
    TrailingSign = 1u << 2,
    Parentheses = 1u << 3,
    DecimalPoint = 1u << 4,
    Thousands = 1u << 5,
    Exponent = 1u << 6,
    Currency = 1u << 7,
};

// Any leaves the switch and receives the full set at the end.
unsigned AllowedBy(NumberStyles styles) {
    switch (styles) {
    case NumberStyles::Integer:
        return White | LeadingSign;
    case NumberStyles::Float:
        return White | LeadingSign | DecimalPoint | Exponent;
    case NumberStyles::Number:
        return White | LeadingSign | TrailingSign | DecimalPoint | Thousands;
    case NumberStyles::Any:
        break;
    }
    return White | LeadingSign | TrailingSign | Parentheses | DecimalPoint | Thousands | Exponent | Currency;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number is digits times ten to the power scale, digits without leading zeros.
struct ParsedNumber {
    bool negative = false;
    // Empty means the value is zero, whatever the scale.
    std::string digits;
    int scale = 0;
};

class Reader {
public:
    // The text and the culture are not copied and must outlive the Reader; the callers below use
    // it as a temporary inside one call.
    Reader(std::string_view text, NumberStyles styles, const CultureInfo& culture)
        : _text(text), _allow(AllowedBy(styles)), _culture(culture) {}

    std::optional<ParsedNumber> Read() {
        ReadDecorations(true);
        if (!ReadMantissa()) return std::nullopt;
        if (Allows(Exponent)) ReadExponent();
        ReadDecorations(false);
        if (_pos != _text.size() || _openParenthesis != _closeParenthesis) return std::nullopt;
        // Either mark makes the number negative, and they do not cancel out: "(5)" and "(-5)" are
        // both -5.
        _number.negative = _negative || _openParenthesis;
        return _number;
    }

private:
    bool Allows(unsigned flag) const { return (_allow & flag) != 0; }
    bool Accept(std::string_view token) {
        // An empty token would match everywhere without moving _pos; as a group separator it would
        // keep ReadMantissa looping forever.
        if (token.empty() || _text.substr(_pos, token.size()) != token) return false;
        _pos += token.size();
        return true;
    }
    bool AcceptSign(bool beforeDigits) {
        // The side decides which bit is asked for: "5-" is -5 under Number, but under Float the
        // minus is left over and the text refused. _hasSign covers both sides, so "-5-" fails.
        if (_hasSign || _pos >= _text.size() || !Allows(beforeDigits ? LeadingSign : TrailingSign))
            return false;
        const char c = _text[_pos];
        if (c != '+' && c != '-') return false;
        _negative = c == '-';
        _hasSign = true;
        ++_pos;
        return true;
    }
    void SkipWhite() {
        if (!Allows(White)) return;
        while (_pos < _text.size() && IsWhite(_text[_pos]))
            ++_pos;
    }

    // The sign, parentheses and currency symbol may stand before or after the digits, each once,
    // with white space around them; a closing parenthesis only after an opening one.
    void ReadDecorations(bool beforeDigits) {
        for (;;) {
            SkipWhite();
            if (AcceptSign(beforeDigits)) continue;
            // Accept moves the position when it succeeds, so it has to stay last in these
            // conditions, after all the checks that could still say no.
            if (Allows(Parentheses) && beforeDigits && !_hasSign && !_openParenthesis && Accept("(")) {
                _openParenthesis = true;
                continue;
            }
            if (!beforeDigits && _openParenthesis && !_closeParenthesis && Accept(")")) {
                _closeParenthesis = true;
                continue;
            }
            if (Allows(Currency) && !_hasCurrency && Accept(_culture.currencySymbol)) {
                _hasCurrency = true;
                continue;
            }
            return;
        }
    }

    bool ReadMantissa() {
        bool anyDigit = false;
        bool afterPoint = false;
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            if (IsDigit(c)) {
                anyDigit = true;
                AppendDigit(c, afterPoint);
                ++_pos;
            } else if (Allows(DecimalPoint) && !afterPoint && Accept(_culture.decimalSeparator)) {
                // Accept has already stepped over the separator, which may be longer than one
                // character, so only the digit branch moves _pos itself. The decimal separator is
                // tried before the group separator and wins if a culture uses the same text for
                // both.
                afterPoint = true;
            } else if (Allows(Thousands) && anyDigit && !afterPoint && Accept(_culture.groupSeparator)) {
                // Group separators are allowed anywhere after the first digit.
            } else {
                break;
            }
        }
        return anyDigit;
    }

    void AppendDigit(char c, bool afterPoint) {
        // "1.50" ends as "150" with scale -2, and "0.07" as "7" with scale -2.
        if (afterPoint) --_number.scale; // a leading zero after the point still shifts the digits right
        if (_number.digits.empty() && c == '0') return;
        _number.digits.push_back(c);
    }

    void ReadExponent() {
        // No white space is skipped here, so the exponent must follow the digits directly.
        if (_pos >= _text.size() || (_text[_pos] != 'e' && _text[_pos] != 'E')) return;
        const size_t start = _pos++;
        bool negative = false;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-'))
            negative = _text[_pos++] == '-';
        if (_pos >= _text.size() || !IsDigit(_text[_pos])) {
            _pos = start; // not an exponent after all; the trailing check refuses the letter
            return;
        }
        int exponent = 0;
        while (_pos < _text.size() && IsDigit(_text[_pos])) {
            if (exponent < MaxExponentMagnitude) exponent = exponent * 10 + (_text[_pos] - '0');
            ++_pos;
        }
        // For "1.5e3" the scale goes from -1 to 2: 15 times 100 is 1500.
        _number.scale += negative ? -exponent : exponent;
    }

    std::string_view _text;
    unsigned _allow;
    const CultureInfo& _culture;
    size_t _pos = 0;
    bool _hasSign = false;
    bool _negative = false;
    bool _openParenthesis = false;
    bool _closeParenthesis = false;
    bool _hasCurrency = false;
    ParsedNumber _number;
};

// Works on the decimal digits rather than through a floating value, so the result is exact:
// "2.5e1" gives 25, while "2.5" is refused.
std::optional<std::int32_t> ToInt32(const ParsedNumber& number) {
    if (number.digits.empty()) return 0;
    std::string integral = number.digits;
    if (number.scale < 0) {
        const auto dropped = static_cast<size_t>(-number.scale);
        if (dropped > integral.size()) return std::nullopt; // a fraction that is not zero
        // Every digit behind the point must be zero: "1200" with scale -2 becomes "12", "1250"
        // with the same scale is refused.
        if (integral.find_first_not_of('0', integral.size() - dropped) != std::string::npos)
            return std::nullopt;
        integral.resize(integral.size() - dropped);
    } else {
        // Must precede the append, which could otherwise add close to a million zeros.
        if (number.scale > 10) return std::nullopt;
        integral.append(static_cast<size_t>(number.scale), '0');
    }
    // Leading zeros were never stored, so the length is the true one. Ten digits are enough for
    // any 32-bit value and cannot overflow the 64-bit sum.
    if (integral.size() > 10) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : integral)
        magnitude = magnitude * 10 + (c - '0');
    const std::int64_t value = number.negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Writes the number back as plain text such as "15e2" and leaves the rounding to from_chars, which
// ignores the process locale. It gives a value for every ParsedNumber.
template <class T> T ToFloating(const ParsedNumber& number) {
    T value = 0;
    if (!number.digits.empty()) {
        const std::string text = number.digits + "e" + std::to_string(number.scale);
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars reports too large and too small with the same error and leaves value
        // unchanged, so the side is worked out here. "1e400" gives 400 + 1 = 401 and becomes
        // infinity; "1e-400" gives -399 and becomes zero.
        if (result.ec == std::errc::result_out_of_range) {
            // Beyond the range: the digits count as far as the exponent goes.
            const long long magnitude =
                static_cast<long long>(number.scale) + static_cast<long long>(number.digits.size());
            value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
        }
    }
    // The sign also applies to the limits: "-1e400" is negative infinity and "-0" is negative
    // zero.
    return number.negative ? -value : value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T>
std::optional<T> SymbolValue(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    if (AllowedBy(styles) & White) {
        while (!text.empty() && IsWhite(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsWhite(text.back()))
            text.remove_suffix(1);
    }
    if (EqualsIgnoringCase(text, culture.nanSymbol)) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoringCase(text, culture.negativeInfinitySymbol)) return -std::numeric_limits<T>::infinity();
    // Dropped only after the first two comparisons, so a plus may stand before the positive
    // infinity symbol but not before the NaN symbol.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (EqualsIgnoringCase(text, culture.positiveInfinitySymbol)) return std::numeric_limits<T>::infinity();
    return std::nullopt;
}

template <class T>
std::optional<T> TryParseFloating(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    // Symbols are tried only for text that Reader refused; a number beyond the range is already
    // settled in ToFloating.
    if (auto number = Reader(text, styles, culture).Read()) return ToFloating<T>(*number);
    return SymbolValue<T>(text, styles, culture);
}

} // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles,
                                          const CultureInfo& culture) {
    // Can come out empty in two ways: Reader finds no number, or ToInt32 cannot hold the one it
    // found.
    if (auto number = Reader(text, styles, culture).Read()) return ToInt32(*number);
    return std::nullopt;
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    return TryParseFloating<float>(text, styles, culture);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles, const CultureInfo& culture) {
    return TryParseFloating<double>(text, styles, culture);
}

} // namespace Utils
