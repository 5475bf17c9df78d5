/*
 * Checks when a reactive property raises ValueChanged: only if the new value differs from the
 * stored one. A shared helper sets one value and returns how many times the event fired. The steps
 * in a test build on each other, since each set leaves the value that the next one is compared
 * with. Optional texts and date-times get their own tests, because what counts as equal is less
 * plain there.
 */
#include "foundation/utilities/reactive/ReactivePropertyDateTimeNullable.h"
#include "foundation/utilities/reactive/ReactivePropertyInt.h"
#include "foundation/utilities/reactive/ReactivePropertyString.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

template <class Property> int ChangesWhenSet(Property& property, typename Property::ValueType value) {
    int changes = 0;
    Callback<void()> count([&] { ++changes; });
    property.ValueChanged.Add(count);
    property.SetValue(std::move(value));
    // The callback refers to the local counter, so it must be removed before the function returns;
    // a later change would otherwise write to a variable that is gone.
    property.ValueChanged.Remove(count);
    return changes;
}

TEST(ReactiveProperty, RaisesValueChangedOnlyForADifferentValue) {
    ReactivePropertyInt coins(10);
    EXPECT_EQ(ChangesWhenSet(coins, 10), 0);
    EXPECT_EQ(ChangesWhenSet(coins, 20), 1);
    EXPECT_EQ(coins.Value(), 20);
}

TEST(ReactivePropertyString, NoneAndEmptyTextDiffer) {
    ReactivePropertyString id;
    // A new property holds no value, so setting none changes nothing. The empty text in the next
    // step does count as a change, because an empty string is a value.
    EXPECT_EQ(ChangesWhenSet(id, std::nullopt), 0);
    EXPECT_EQ(ChangesWhenSet(id, std::string()), 1);
    EXPECT_EQ(ChangesWhenSet(id, std::string()), 0);
    EXPECT_EQ(ChangesWhenSet(id, std::string("daily")), 1);
    EXPECT_EQ(ChangesWhenSet(id, std::nullopt), 1);
}

TEST(ReactivePropertyDateTimeNullable, SameInstantAndOffsetIsNoChange) {
    using std::chrono::minutes;
    const pr::UtcTime instant = pr::UtcTime(std::chrono::seconds(1'700'000'000));
    ReactivePropertyDateTimeNullable end;
    EXPECT_EQ(ChangesWhenSet(end, std::nullopt), 0);
    // Equality looks at the instant together with its offset, so repeating both in the next step
    // raises nothing.
    EXPECT_EQ(ChangesWhenSet(end, pr::DateTime(instant, minutes(60))), 1);
    EXPECT_EQ(ChangesWhenSet(end, pr::DateTime(instant, minutes(60))), 0);
    EXPECT_EQ(ChangesWhenSet(end, std::nullopt), 1);
}

TEST(ReactivePropertyDateTimeNullable, SameClockReadingAtAnotherInstantIsAChange) {
    // When the clocks go back, 02:30 at +02:00 and 02:30 at +01:00 read alike but are an hour apart;
    // the later end time must be stored, not skipped as equal.
    using std::chrono::minutes;
    const pr::LocalTime reading = pr::LocalTime(std::chrono::seconds(1'698'546'600)); // a 02:30 local reading
    const pr::DateTime summer = pr::DateTime::FromLocal(reading, minutes(120));
    const pr::DateTime winter = pr::DateTime::FromLocal(reading, minutes(60));
    // Confirms the premise: both times show the same clock reading, so a comparison by local time
    // alone would call them equal.
    ASSERT_EQ(summer.LocalTicks(), winter.LocalTicks());
    ReactivePropertyDateTimeNullable end;
    end.SetValue(summer);
    EXPECT_EQ(ChangesWhenSet(end, winter), 1);
    // Checks the stored instant as well as the event, since the two values look the same when read
    // as local time.
    EXPECT_EQ(end.Value()->Instant(), winter.Instant());
}

} // namespace
