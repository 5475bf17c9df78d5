/*
 * Compares texts by bytes, folding only A to Z when case is ignored; other bytes, such as those of
 * accented letters, must match exactly.
 */
#include "foundation/ui/StringUtility.h"

#include <algorithm>

namespace {
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool StringUtility::Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return a == b;
    // The sizes are tested first, since `std::equal` reads as many bytes of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}
