/*
 * Builds and takes down a whole economy for a test, with its preferences in a SQLite file in the
 * fixture's data folder. The file outlives a stop, so a test can stop the economy, read or write
 * stored text, and start again on the same data. Time comes from the fixture's clock, which is set
 * through local readings.
 */
#include "tests/economy/EconomyFixture.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/EconomicsAppLayout.h"
#include "economy/app/EconomicsConfigReader.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "foundation/app/App.h"
#include "platform/scene/GameObject.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace economy_test {

// The service registry gets a pointer to a member, so the destructor has to take it back before
// that member is gone.
EconomyFixture::EconomyFixture() {
    RegisterService<IVirtualCurrencyReports>(&reports);
    SetBerlinTime("2024-03-30T12:00:00");
}

EconomyFixture::~EconomyFixture() { UnRegisterService<IVirtualCurrencyReports>(); }

// The economy is stopped before the base class takes down what it runs on.
void EconomyFixture::TearDown() {
    StopEconomy();
    EngineFixture::TearDown();
}

// Reads the authored configuration from the source tree. A refused text throws with its first
// error, so a test never goes on with half a configuration.
EconomicsConfig AuthoredEconomicsConfig() {
    std::ifstream file(pr::test::SourceConfigDir() / EconomicsConfigReader::AssetPath);
    std::stringstream text;
    text << file.rdbuf();
    auto read = EconomicsConfigReader::Read(text.str());
    if (!read) throw std::runtime_error("config/economics.json is refused: " + read.Errors.front().Text());
    return std::move(*read.Value);
}

EconomicsConfig EconomyFixture::AuthoredConfig() { return AuthoredEconomicsConfig(); }

// A store that is still open is used again; otherwise one is opened on the data folder's file. The
// result is that of Setup, so callers have to check it.
bool EconomyFixture::StartEconomy(EconomicsConfig config) {
    if (!store)
        store =
            std::make_unique<pr::SqlitePreferenceStore>(pr::SqlitePreferenceStore::FileIn(dataFolder.Path()));
    appObject = &BuildEconomicsApp(*store, calendar, haptics, std::move(config));
    return appObject->GetComponent<EconomicsApp>()->Setup();
}

// The app was given a reference to the store, so it is destroyed at once and before the store
// closes. Both steps accept null, which makes a second call harmless.
void EconomyFixture::StopEconomy() {
    if (appObject) pr::DestroyImmediate(*appObject);
    appObject = nullptr;
    store.reset();
}

// Needs a running economy, as the resolved service is dereferenced without a check.
EconomicsApp& EconomyFixture::Economics() { return *ResolveService<EconomicsApp>(); }

// Takes a reading such as "2024-03-30T12:00:00", which fills all six numbers; "2024-03-30" fills
// three and throws.
void EconomyFixture::SetBerlinTime(std::string_view localReading) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(std::string(localReading).c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour,
                    &minute, &second) != 6)
        throw std::invalid_argument("not a local reading: " + std::string(localReading));
    const pr::LocalTime local = date::local_days(date::year(year) / month / day) + std::chrono::hours(hour) +
                                std::chrono::minutes(minute) + std::chrono::seconds(second);
    // The calendar turns the local reading into an instant, which is then cast to the tick length
    // of the system clock.
    Clock().SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        calendar.FromLocal(local).Instant()));
}

// Reads through the open store if there is one, and otherwise opens the file just for this call,
// so saved text can be checked after a stop as well.
std::string EconomyFixture::Stored(std::string_view key) {
    if (store) return store->GetString(key);
    pr::SqlitePreferenceStore reopened(pr::SqlitePreferenceStore::FileIn(dataFolder.Path()));
    return reopened.GetString(key);
}

// Writes through a store of its own that closes on return, so a later StartEconomy finds the text
// in the file.
void EconomyFixture::StoreText(std::string_view key, std::string_view text) {
    pr::SqlitePreferenceStore reopened(pr::SqlitePreferenceStore::FileIn(dataFolder.Path()));
    reopened.SetString(key, std::string(text));
}

} // namespace economy_test
