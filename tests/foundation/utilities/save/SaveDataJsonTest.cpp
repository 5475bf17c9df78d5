/*
 * Checks how a save record is written to JSON text and read back. One record type with a field of
 * each kind serves the whole file, so the writer, the reader and the handling of wrong types are
 * tested on the same fields. Populate fills an existing record from a parsed object and returns
 * the names of the members it refused. It does not start from a blank record, so whatever the text
 * leaves out keeps its present value.
 */
#include "foundation/utilities/save/SaveDataJson.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A record with one field of every kind a record can hold.
class SaveDataEveryKind final : public SaveDataVersioned {
public:
    // The starting values -1 and true differ from what a zeroed field would hold, so a test can
    // tell a field that was left alone from one that was reset.
    ReactivePropertyInt Count{-1};
    ReactivePropertyBool IsOn{true};
    ReactivePropertyString Name;
    ReactivePropertyDateTimeNullable EndTime;
    SaveIntMap Stock;

    std::string_view SaveKey() const override { return "SaveDataEveryKind"; }
    // The order of this list is the order of the members in the text. The pointers lead into this
    // record, so the list is only usable while the record lives.
    SaveFields Fields() override {
        return {
            {"Count", &Count}, {"IsOn", &IsOn}, {"Name", &Name}, {"EndTime", &EndTime}, {"Stock", &Stock}};
    }
};

TEST(SaveDataJson, WritesFieldsInDeclarationOrderThenVersionThenKeyWithoutWhiteSpace) {
    SaveDataEveryKind fresh;
    // A property is wrapped in an object with a "Value" member, while the map, the version and the
    // key are written directly. Missing values appear as null and are not left out.
    EXPECT_EQ(SaveDataJson::Write(fresh),
              R"({"Count":{"Value":-1},"IsOn":{"Value":true},"Name":{"Value":null},)"
              R"("EndTime":{"Value":null},"Stock":{},"Version":null,)"
              R"("SaveKey":"SaveDataEveryKind"})");

    SaveDataEveryKind record;
    record.Count.SetValue(42);
    record.IsOn.SetValue(false);
    record.Name.SetValue("d\"aily");
    // The added ticks are an eighth of a second, written as ".125". The instant is 09:00 UTC, and
    // the offset of 330 minutes makes it 14:30 at +05:30 in the text.
    const pr::UtcTime instant = pr::UtcTime(std::chrono::seconds(1'709'283'600)) + pr::Ticks(1'250'000);
    record.EndTime.SetValue(pr::DateTime(instant, std::chrono::minutes(330)));
    // "shuffle" goes in before "cut_rope" and must come out first, so the map keeps insertion
    // order and does not sort its keys.
    record.Stock["shuffle"] = 3;
    record.Stock["cut_rope"] = 0;
    record.CurrentVersion = "1.0";
    EXPECT_EQ(SaveDataJson::Write(record),
              R"({"Count":{"Value":42},"IsOn":{"Value":false},"Name":{"Value":"d\"aily"},)"
              R"("EndTime":{"Value":"2024-03-01T14:30:00.125+05:30"},"Stock":{"shuffle":3,"cut_rope":0},)"
              R"("Version":"1.0","SaveKey":"SaveDataEveryKind"})");
}

TEST(SaveDataJson, PopulateReadsWhatTheWriterWrote) {
    SaveDataEveryKind written;
    written.Count.SetValue(7);
    // An empty name must come back as empty text and not as null, just as the negative offset
    // below must keep its sign.
    written.Name.SetValue("");
    written.EndTime.SetValue(
        pr::DateTime(pr::UtcTime(std::chrono::seconds(1'000)), std::chrono::minutes(-90)));
    written.Stock["a"] = 1;
    written.CurrentVersion = "1.0";
    const auto text = SaveDataJson::Write(written);

    SaveDataEveryKind read;
    auto refused = SaveDataJson::Populate(read, *SaveDataJson::ParseObject(text), {});
    EXPECT_TRUE(refused.empty());
    // Comparing the two texts covers the fields, the map order and the version at once, so a kind
    // of field added to the record is checked here without a new line.
    EXPECT_EQ(SaveDataJson::Write(read), text);
}

struct RefusedCase {
    const char* stored;
    const char* refusedMember;
};

class SaveDataJsonRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(SaveDataJsonRefusal, WrongTypedFieldKeepsItsValueAndTheOthersAreRead) {
    SaveDataEveryKind record;
    auto refused = SaveDataJson::Populate(record, *SaveDataJson::ParseObject(GetParam().stored), {});
    // Must stop the test on failure, as the next line reads the first name. Exactly one name also
    // shows that the good member was not refused.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], GetParam().refusedMember);
    // Every case stores IsOn false alongside the bad member: the good member is still read.
    EXPECT_FALSE(record.IsOn.Value());
    if (refused[0] == "Count") {
        // -1 is the starting value, so a refused number must not leave a partly converted one
        // behind: neither 12 from the text "12" nor 1 from 1.5.
        EXPECT_EQ(record.Count.Value(), -1);
    }
}

// 4294967296 is 2 to the power 32, one of the values an int cannot hold; cut to 32 bits it would
// turn into 0 unnoticed. A bad map entry is reported with its own key, as "Stock.b", while a map
// of the wrong type is reported as "Stock".
INSTANTIATE_TEST_SUITE_P(
    Table, SaveDataJsonRefusal,
    testing::Values(RefusedCase{R"({"Count":{"Value":"12"},"IsOn":{"Value":false}})", "Count"},
                    RefusedCase{R"({"Count":{"Value":1.5},"IsOn":{"Value":false}})", "Count"},
                    RefusedCase{R"({"Count":{"Value":4294967296},"IsOn":{"Value":false}})", "Count"},
                    RefusedCase{R"({"Count":12,"IsOn":{"Value":false}})", "Count"},
                    RefusedCase{R"({"Count":{},"IsOn":{"Value":false}})", "Count"},
                    RefusedCase{R"({"Name":{"Value":5},"IsOn":{"Value":false}})", "Name"},
                    RefusedCase{R"({"EndTime":{"Value":"yesterday"},"IsOn":{"Value":false}})", "EndTime"},
                    RefusedCase{R"({"EndTime":{"Value":17},"IsOn":{"Value":false}})", "EndTime"},
                    RefusedCase{R"({"Stock":{"a":2,"b":"x"},"IsOn":{"Value":false}})", "Stock.b"},
                    RefusedCase{R"({"Stock":[1],"IsOn":{"Value":false}})", "Stock"},
                    RefusedCase{R"({"Version":1.0,"IsOn":{"Value":false}})", "Version"}));

// 3.0 is accepted for an int because it has no fraction, unlike the 1.5 refused above. The stored
// map is merged into the present one, so "kept" stays beside "new" and the size is 2.
TEST(SaveDataJson, PopulateIgnoresUnknownMembersAndKeepsUnmentionedFields) {
    SaveDataEveryKind record;
    record.Stock["kept"] = 4;
    auto refused = SaveDataJson::Populate(
        record,
        *SaveDataJson::ParseObject(R"({"Extra":{"Value":1},"Count":{"Value":3.0},"Stock":{"new":1}})"), {});
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(record.Count.Value(), 3);
    EXPECT_TRUE(record.IsOn.Value());
    EXPECT_EQ(record.Stock.size(), 2u);
    EXPECT_EQ(record.Stock["kept"], 4);
    EXPECT_FALSE(record.CurrentVersion.has_value());
}

TEST(SaveDataJson, StoredDateTimeIsHandedToTheLocalReading) {
    SaveDataEveryKind record;
    // Gives the reader a fixed offset in place of the machine's time zone, so the result is the
    // same wherever the test runs.
    const auto toLocal = [](const pr::DateTime& stored) {
        return stored.WithOffset(std::chrono::minutes(60));
    };
    SaveDataJson::Populate(
        record, *SaveDataJson::ParseObject(R"({"EndTime":{"Value":"2024-03-01T10:00:00+05:00"}})"), toLocal);
    ASSERT_TRUE(record.EndTime.Value().has_value());
    // 10:00 at +05:00 is 05:00 UTC, which reads 06:00 at +01:00: the offset changes but the
    // instant stays.
    EXPECT_EQ(record.EndTime.Value()->ToIso8601(), "2024-03-01T06:00:00+01:00");
}

// Text that breaks off gives an empty optional and not an exception. An array and a bare number
// are valid JSON but are refused too, since a record needs named members; an object without
// members is enough.
TEST(SaveDataJson, ParseObjectRefusesAnythingButAnObject) {
    EXPECT_FALSE(SaveDataJson::ParseObject("").has_value());
    EXPECT_FALSE(SaveDataJson::ParseObject("{\"Coins\":").has_value());
    EXPECT_FALSE(SaveDataJson::ParseObject("[1,2]").has_value());
    EXPECT_FALSE(SaveDataJson::ParseObject("12").has_value());
    EXPECT_TRUE(SaveDataJson::ParseObject("{}").has_value());
}

} // namespace
