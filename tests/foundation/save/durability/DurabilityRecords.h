#pragma once

#include "foundation/save/SaveLoadService.h"

#include <string>
#include <string_view>

namespace durability {

/// How many records the writer changes in turn: a number, a date-time, a text and another number.
inline constexpr int ChangedRecordCount = 4;

/// The record key changed for `value`.
std::string_view ChangedKey(int value);
/// Sets the one field of the record of `value` that this test changes to a form of `value`.
void Apply(SaveLoadService& saves, int value);
/// The record text the store must hold once `Apply(value)` has returned; the record's other fields
/// keep their defaults.
std::string ExpectedText(int value);
/// The record text of `key` before the writer changed it.
std::string FreshText(std::string_view key);

} // namespace durability
