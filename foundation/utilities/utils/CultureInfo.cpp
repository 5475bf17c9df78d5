/*
 * Keeps one fixed invariant culture and one replaceable current culture for the whole process.
 */
#include "foundation/utilities/utils/CultureInfo.h"

#include <utility>

namespace Utils {

namespace {
CultureInfo& CurrentCulture() {
    // Built on first use, so other static initialisers can already call it.
    static CultureInfo current;
    return current;
}
} // namespace

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant;
    return invariant;
}

const CultureInfo& CultureInfo::Current() { return CurrentCulture(); }

// Assigns into the same object, so references obtained from Current() see the new culture.
void CultureInfo::SetCurrent(CultureInfo culture) { CurrentCulture() = std::move(culture); }

} // namespace Utils
