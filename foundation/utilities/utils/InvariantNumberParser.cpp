/*
 * Turns text into a 32-bit integer in one pass from left to right and refuses it unless every
 * character is used up. A Reader serves a single call: it takes decorations, digits, under Any an
 * exponent, and decorations again, each step moving the shared position forward. Digits and a
 * power of ten are collected separately and only joined in Value, so "1.5e1" still comes out as
 * the integer 15. Text that is no such integer gives an empty optional.
 */
#include "foundation/utilities/utils/InvariantNumberParser.h"

#include <limits>
#include <string>

namespace Utils {

namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4"; // U+00A4, the invariant culture's currency symbol
// One more digit may follow 999, so the exponent kept is at most 9999 however many digits the text
// has.
constexpr int MaxExponentMagnitude = 1000;            // far beyond any 32-bit value, keeps the sums small

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    Reader(std::string_view text, NumberStyles styles) : _text(text), _any(styles == NumberStyles::Any) {}

    std::optional<std::int32_t> Read() {
        ReadDecorations(true);
        if (!ReadMantissa()) return std::nullopt;
        // The exponent has to touch the digits: in "5 e3" the space ends the number, the e is left
        // over and the text is refused.
        if (_any) ReadExponent();
        ReadDecorations(false);
        if (_pos != _text.size()) return std::nullopt;
        if (_openParenthesis != _closeParenthesis) return std::nullopt;
        return Value();
    }

private:
    bool Accept(std::string_view token) {
        // substr shortens itself at the end of the text, so a token that no longer fits just fails
        // to match. It throws if _pos is past the end, so no step may move it there.
        if (_text.substr(_pos, token.size()) != token) return false;
        _pos += token.size();
        return true;
    }
    bool AcceptSign() {
        if (_hasSign || _pos >= _text.size()) return false;
        char c = _text[_pos];
        if (c != '+' && c != '-') return false;
        _negative = c == '-';
        _hasSign = true;
        ++_pos;
        return true;
    }
    void SkipWhite() {
        while (_pos < _text.size() && IsWhite(_text[_pos]))
            ++_pos;
    }

    // The sign, parentheses and currency sign may stand before or after the digits, each once,
    // with white space around them; a closing parenthesis only after an opening one.
    void ReadDecorations(bool beforeDigits) {
        for (;;) {
            SkipWhite();
            // Each accepted token starts the loop again, which leaves their order free; the flags
            // let each through once and so end the loop.
            if (AcceptSign()) continue;
            if (!_any) return;
            // A parenthesis after a sign is refused, while "(-5)" is read and stays -5.
            if (beforeDigits && !_hasSign && !_openParenthesis && Accept("(")) {
                _openParenthesis = true;
                continue;
            }
            if (!beforeDigits && _openParenthesis && !_closeParenthesis && Accept(")")) {
                _closeParenthesis = true;
                continue;
            }
            if (!_hasCurrency && Accept(CurrencySign)) {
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
            char c = _text[_pos];
            if (IsDigit(c)) {
                anyDigit = true;
                AppendDigit(c, afterPoint);
            } else if (_any && c == ',' && anyDigit && !afterPoint) {
                // Group separators are allowed anywhere after the first digit.
            } else if (_any && c == '.' && !afterPoint) {
                afterPoint = true;
            } else {
                // A second point, or a comma after the point, ends the digits; the leftover then
                // makes Read fail.
                break;
            }
            ++_pos;
        }
        return anyDigit;
    }

    void AppendDigit(char c, bool afterPoint) {
        if (_digits.empty() && c == '0') {
            if (afterPoint) --_scale; // a leading zero after the point still shifts the digits right
            return;
        }
        _digits.push_back(c);
        if (afterPoint) --_scale;
    }

    void ReadExponent() {
        if (_pos >= _text.size() || (_text[_pos] != 'e' && _text[_pos] != 'E')) return;
        size_t start = _pos++;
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
        _scale += negative ? -exponent : exponent;
    }

    std::optional<std::int32_t> Value() const {
        // Only zeros were read, so the exponent does not matter: "0e999" is 0.
        if (_digits.empty()) return 0;
        std::string integral = _digits;
        if (_scale < 0) {
            // "12.00" is held as "1200" with scale -2: the last two digits are zeros and are cut,
            // leaving "12". "1.25" fails on its 25.
            size_t dropped = static_cast<size_t>(-_scale);
            if (dropped > integral.size()) return std::nullopt; // a fraction that is not zero
            if (integral.find_first_not_of('0', integral.size() - dropped) != std::string::npos)
                return std::nullopt;
            integral.resize(integral.size() - dropped);
        } else {
            // Checked before appending, so a large exponent never builds a long string of zeros.
            if (_scale > 10) return std::nullopt;
            integral.append(static_cast<size_t>(_scale), '0');
        }
        // 2147483647 has ten digits. Up to that length the sum below cannot overflow 64 bits.
        if (integral.size() > 10) return std::nullopt;
        std::int64_t magnitude = 0;
        for (char c : integral)
            magnitude = magnitude * 10 + (c - '0');
        bool negative = _negative || _openParenthesis;
        // The sign comes before the range check, so -2147483648 passes and 2147483648 does not.
        std::int64_t value = negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }

    std::string_view _text;
    bool _any;
    size_t _pos = 0;
    bool _hasSign = false;
    bool _negative = false;
    bool _openParenthesis = false;
    bool _closeParenthesis = false;
    bool _hasCurrency = false;
    std::string _digits; // significant digits, without leading zeros
    int _scale = 0;      // the number is _digits times ten to the power _scale
};

} // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles) {
    return Reader(text, styles).Read();
}

} // namespace Utils
