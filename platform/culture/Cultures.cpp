/*
 * Builds the culture list by walking ICU's available locales and dropping each one that lacks a
 * region, a currency or a symbol. The helpers turn ICU failures into empty results, which the loop
 * treats as a reason to skip the locale.
 */
#include "platform/culture/Cultures.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <string>

namespace pr {
namespace {

std::string ToUtf8(const UChar* text, int32_t length) {
    // Three bytes per UTF-16 unit is the upper bound, as a surrogate pair needs four bytes for two
    // units; one more leaves room for the terminator. For "€" that is 4 bytes, of which 3 are
    // kept.
    std::string result(static_cast<size_t>(length) * 3 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &written, text, length, &status);
    if (U_FAILURE(status)) return {};
    result.resize(static_cast<size_t>(written));
    return result;
}

bool HasVariant(const char* locale) {
    std::array<char, ULOC_FULLNAME_CAPACITY> variant{};
    UErrorCode status = U_ZERO_ERROR;
    return uloc_getVariant(locale, variant.data(), static_cast<int32_t>(variant.size()), &status) > 0;
}

std::string RegionOf(const char* locale) {
    std::array<char, ULOC_COUNTRY_CAPACITY> region{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uloc_getCountry(locale, region.data(), static_cast<int32_t>(region.size()), &status);
    if (U_FAILURE(status) || length <= 0) return {};
    return std::string(region.data(), static_cast<size_t>(length));
}

// The currency in use in the locale's region today; empty for regions without one ("001", the world).
std::u16string CurrencyOf(const char* locale) {
    // Three letters and the terminator.
    std::array<UChar, 4> code{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucurr_forLocale(locale, code.data(), static_cast<int32_t>(code.size()), &status);
    // A warning does not count as U_FAILURE, so the fallback to default data needs its own test.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length != 3) return {};
    return std::u16string(code.data(), 3);
}

std::string SymbolOf(const std::u16string& currency, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    // ICU owns this text, so it is converted to a string of our own and not freed.
    const UChar* symbol =
        ucurr_getName(currency.c_str(), locale, UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || symbol == nullptr) return {};
    return ToUtf8(symbol, length);
}

std::string CultureName(const char* locale) {
    std::string name(locale);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

} // namespace

std::vector<SpecificCulture> Cultures::Specific() {
    std::vector<SpecificCulture> cultures;
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* locale = uloc_getAvailable(i);
        // A variant ("en_US_POSIX") is a way of writing, not a culture of its own.
        if (HasVariant(locale)) continue;
        std::string region = RegionOf(locale);
        // Language-only locales such as "de" end here, while "de_AT" goes on.
        if (region.empty()) continue;
        std::u16string currency = CurrencyOf(locale);
        if (currency.empty()) continue;
        std::string symbol = SymbolOf(currency, locale);
        if (symbol.empty()) continue;
        cultures.push_back(
            {CultureName(locale), std::move(region), ToUtf8(currency.data(), 3), std::move(symbol)});
    }
    // Sorted after the renaming, so the order is that of the hyphenated names, compared byte by
    // byte.
    std::sort(cultures.begin(), cultures.end(),
              [](const SpecificCulture& a, const SpecificCulture& b) { return a.name < b.name; });
    return cultures;
}

} // namespace pr
