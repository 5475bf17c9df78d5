#include "foundation/utilities/reactive/ReactivePropertyDateTimeNullable.h"

// Kept out of line: inlined into callers, g++ 12 takes the none branch for a read of a none.
bool ReactivePropertyDateTimeNullable::IsEqual(const std::optional<pr::DateTime>& a,
                                               const std::optional<pr::DateTime>& b) const {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->Instant() == b->Instant() && a->Offset() == b->Offset();
}
