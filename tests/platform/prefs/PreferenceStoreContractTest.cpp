// Both preference stores answer the same way, so tests on the memory store speak for the disk store.
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace pr {
namespace {

// One store implementation under test. The factory gets a folder that exists for the duration of
// the test; a store that needs no disk may ignore it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path&)> make;
};

// The folder is declared before the store because members are built in that order and destroyed in
// reverse: the store finds its folder ready and is closed before the folder goes away.
class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    test::TempDir _folder;
    std::unique_ptr<IPreferenceStore> _store = GetParam().make(_folder.Path());
};

TEST_P(PreferenceStoreContract, ValuesComeBackByTypeAndOtherTypesGiveTheDefault) {
    ASSERT_TRUE(_store->SetInt("i", -42));
    ASSERT_TRUE(_store->SetFloat("f", 0.1f));
    ASSERT_TRUE(_store->SetString("s", "text"));

    EXPECT_EQ(_store->GetInt("i"), -42);
    // Compared exactly, since a stored float has to come back with the same bits and not through a
    // rounded text form.
    EXPECT_EQ(_store->GetFloat("f"), 0.1f);
    EXPECT_EQ(_store->GetString("s"), "text");

    // No conversion between types: the integer -42 read as a float gives the default 7.5, not
    // -42.0.
    EXPECT_EQ(_store->GetFloat("i", 7.5f), 7.5f);
    EXPECT_EQ(_store->GetString("i", "fallback"), "fallback");
    EXPECT_EQ(_store->GetInt("f", 9), 9);
    EXPECT_EQ(_store->GetInt("s", 9), 9);
    EXPECT_EQ(_store->GetInt("absent", 3), 3);

    // A set of another type replaces the value and its type.
    ASSERT_TRUE(_store->SetString("i", "now text"));
    EXPECT_EQ(_store->GetInt("i", -1), -1);
    EXPECT_EQ(_store->GetString("i"), "now text");
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    _store->SetInt("a", 1);
    _store->SetString("b", "2");
    EXPECT_TRUE(_store->HasKey("a"));

    EXPECT_TRUE(_store->DeleteKey("a"));
    EXPECT_FALSE(_store->HasKey("a"));
    EXPECT_EQ(_store->GetInt("a", -1), -1);
    EXPECT_TRUE(_store->HasKey("b"));
    // Deleting an absent key counts as success, because the key is gone afterwards either way.
    EXPECT_TRUE(_store->DeleteKey("never set"));

    EXPECT_TRUE(_store->DeleteAll());
    EXPECT_FALSE(_store->HasKey("b"));
    EXPECT_TRUE(_store->SetInt("after", 5));
    EXPECT_EQ(_store->GetInt("after"), 5);
    EXPECT_TRUE(_store->Flush());
}

// Each text serves as both key and value, so quotes, SQL fragments, wildcards, a NUL, the empty
// string and a long text are tried in both places. The NUL text needs its explicit length of 10,
// or it would end after "nul".
TEST_P(PreferenceStoreContract, KeysAndTextsAreStoredLiterally) {
    const std::string awkward[] = {
        "it's",
        "\"quoted\"",
        "x'); DELETE FROM preferences; --",
        "' OR '1'='1",
        "%_*?",
        "Grüße, 東京",
        std::string("nul\0inside", 10),
        "",
        std::string(5000, 'k'),
    };
    // This entry would vanish or change if one of the texts were run as SQL or matched as a
    // pattern.
    _store->SetInt("bystander", 1);
    for (const std::string& text : awkward) {
        // Cut to 40 characters to keep the 5000-character text out of failure messages.
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(_store->SetString(text, text));
        EXPECT_EQ(_store->GetString(text), text);
    }
    EXPECT_EQ(_store->GetInt("bystander"), 1);
    // Keys that differ only after a NUL or by case stay apart.
    EXPECT_FALSE(_store->HasKey("nul"));
    EXPECT_FALSE(_store->HasKey("IT'S"));
    EXPECT_FALSE(_store->HasKey("' OR '1'='2"));
}

TEST_P(PreferenceStoreContract, SpecialFloatsRoundTrip) {
    const float values[] = {-0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f,
                            1.0f / 3.0f};
    for (float value : values) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(_store->SetFloat("f", value));
        const float back = _store->GetFloat("f", 123.0f);
        EXPECT_EQ(back, value);
        // -0.0f == 0.0f is true, so the equality check alone would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    ASSERT_TRUE(_store->SetFloat("f", std::numeric_limits<float>::quiet_NaN()));
    // NaN is unequal even to itself, hence isnan; the default of 1.0f shows up if the value was
    // not stored.
    EXPECT_TRUE(std::isnan(_store->GetFloat("f", 1.0f)));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<MemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& folder) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<SqlitePreferenceStore>(
                                        SqlitePreferenceStore::FileIn(folder));
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
