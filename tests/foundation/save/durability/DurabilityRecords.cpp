/*
 * Maps an integer to one change of one save record and to the exact JSON that change must leave in
 * the store. The remainder of the value picks the record, and the value itself becomes the field's
 * content. Apply makes the change through a loaded save service, while ExpectedText and FreshText
 * build the same text from a new record without any store. Both paths share SetField, so they
 * can't disagree about the content.
 */
#include "tests/foundation/save/durability/DurabilityRecords.h"

#include "economy/coins/SaveDataCoins.h"
#include "economy/lives/SaveDataLives.h"
#include "economy/progress/SaveDataProgressLevel.h"
#include "foundation/utilities/save/SaveDataJson.h"
#include "meta/winstreak/SaveDataWinStreak.h"
#include "store/offers/SaveDataOffers.h"

#include <chrono>
#include <stdexcept>

namespace durability {

namespace {

pr::DateTime RefillTime(int value) {
    // Whole seconds and a varying fraction, so trimmed fractions of every length are written.
    const pr::UtcTime base = pr::UtcTime(std::chrono::seconds(1'709'283'600));
    // Widened to 64 bits because the product passes the 32-bit range above 271,181. For 100,001 it
    // is 791,907,919, which leaves 1,907,919 ticks, a fraction of .1907919. The fraction stays
    // below a second, so different values give different times.
    return pr::DateTime::FromUtc(base + std::chrono::seconds(value) +
                                 pr::Ticks((static_cast<std::int64_t>(value) * 7919) % 10'000'000));
}

// Has no general body: a record type needs its own specialization before it can be used here.
template <class Record> void SetField(Record& record, int value);

template <> void SetField(SaveDataCoins& record, int value) { record.Coins.SetValue(value); }
template <> void SetField(SaveDataLives& record, int value) {
    record.NextLiveRefillCompleteTime.SetValue(RefillTime(value));
}
template <> void SetField(SaveDataOffers& record, int value) {
    record.OffersMainDailyActiveProductId.SetValue("offer_" + std::to_string(value));
}
template <> void SetField(SaveDataWinStreak& record, int value) { record.CurrentScore.SetValue(value); }

template <class Model> void ApplyTo(SaveLoadService& saves, int value) {
    Model* model = saves.GetSaveModel<Model>();
    if (!model) throw std::logic_error("record not loaded");
    SetField(model->Data(), value);
}

// A null value leaves the defaults in place; a pointer is used because 0 is an ordinary value. The
// version is set by hand, as no save service handles this record.
template <class Record> std::string TextOf(const int* value) {
    Record record;
    if (value) SetField(record, *value);
    record.CurrentVersion = std::string(SaveDataVersioned::CodeVersion);
    return SaveDataJson::Write(record);
}

std::string TextFor(std::string_view key, const int* value) {
    if (key == "SaveDataCoins") return TextOf<SaveDataCoins>(value);
    if (key == "SaveDataLives") return TextOf<SaveDataLives>(value);
    if (key == "SaveDataOffers") return TextOf<SaveDataOffers>(value);
    if (key == "SaveDataWinStreak") return TextOf<SaveDataWinStreak>(value);
    throw std::logic_error("not a changed record");
}

} // namespace

// The value must not be negative, or the remainder would index before the array. The order of keys
// must match the cases in Apply: 100,002 leaves 2, which is SaveDataOffers in both.
std::string_view ChangedKey(int value) {
    static constexpr std::string_view keys[ChangedRecordCount] = {"SaveDataCoins", "SaveDataLives",
                                                                  "SaveDataOffers", "SaveDataWinStreak"};
    return keys[value % ChangedRecordCount];
}

// Throws std::logic_error when the service has not loaded the chosen record.
void Apply(SaveLoadService& saves, int value) {
    switch (value % ChangedRecordCount) {
    case 0:
        ApplyTo<SaveModelCoins>(saves, value);
        break;
    case 1:
        ApplyTo<SaveModelLives>(saves, value);
        break;
    case 2:
        ApplyTo<SaveModelOffers>(saves, value);
        break;
    default:
        ApplyTo<SaveModelWinStreak>(saves, value);
        break;
    }
}

std::string ExpectedText(int value) { return TextFor(ChangedKey(value), &value); }

std::string FreshText(std::string_view key) { return TextFor(key, nullptr); }

} // namespace durability
