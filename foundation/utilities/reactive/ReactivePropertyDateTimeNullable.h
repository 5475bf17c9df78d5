#pragma once

#include "foundation/utilities/reactive/ReactiveProperty.h"
#include "platform/datetime/DateTime.h"

#include <optional>

/// A reactive local date-time or none. Two nones are equal, a none and a date-time are not; two
/// date-times are equal when both the instant and the UTC offset agree, that is when they would be
/// stored as the same text.
class ReactivePropertyDateTimeNullable final : public ReactiveProperty<std::optional<pr::DateTime>> {
public:
    ReactivePropertyDateTimeNullable() = default;

protected:
    bool IsEqual(const std::optional<pr::DateTime>& a, const std::optional<pr::DateTime>& b) const override;
};
