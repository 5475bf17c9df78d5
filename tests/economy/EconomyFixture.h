#pragma once

#include "economy/app/EconomicsConfig.h"
#include "economy/app/IVirtualCurrencyReports.h"
#include "foundation/app/ServiceLocator.h"
#include "platform/clients/haptics/HapticsClient.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EconomicsApp;

namespace economy_test {

/// Every currency report the economy made, in order.
class RecordingReports final : public IVirtualCurrencyReports {
public:
    struct Report {
        std::string Kind;
        std::string Currency;
        std::string Placement;
        std::int64_t ValueBefore = 0;
        std::int64_t Delta = 0;
        bool operator==(const Report&) const = default;
    };

    void EarnVirtualCurrency(std::string_view currency, std::string_view placement, std::int64_t before,
                             std::int64_t delta, bool) override {
        Reports.push_back({"earn", std::string(currency), std::string(placement), before, delta});
    }
    void SpendVirtualCurrency(std::string_view currency, std::string_view placement, std::int64_t before,
                              std::int64_t delta, bool) override {
        Reports.push_back({"spend", std::string(currency), std::string(placement), before, delta});
    }

    std::vector<Report> Reports;
};

/// The authored config/economics.json.
EconomicsConfig AuthoredEconomicsConfig();

/// The economy application with its services over the real SQLite store in a fresh data folder, on
/// the manual clock, with the device in Berlin (daylight saving on the last Sunday of March).
/// `StopEconomy` and `StartEconomy` again model closing and reopening the game.
class EconomyFixture : public pr::test::EngineFixture {
protected:
    EconomyFixture();
    ~EconomyFixture() override;
    void TearDown() override;

    static EconomicsConfig AuthoredConfig();
    /// Opens the store and starts the economy; false (and logged) when a service failed to load.
    bool StartEconomy(EconomicsConfig config = AuthoredConfig());
    /// Destroys the economy's objects and closes the store, as quitting the game does.
    void StopEconomy();

    template <class T> T& Service() { return *ResolveService<T>(); }
    EconomicsApp& Economics();

    /// Sets the device clock to a Berlin wall-clock reading, e.g. "2024-03-30T12:00:00".
    void SetBerlinTime(std::string_view localReading);
    /// The stored text of a record; opens the store when the economy is stopped.
    std::string Stored(std::string_view key);
    /// Writes a record's text as an earlier run left it (the economy must be stopped).
    void StoreText(std::string_view key, std::string_view text);

    pr::LogCapture log;
    pr::test::TempDir dataFolder;
    pr::Calendar calendar{Clock(), "Europe/Berlin"};
    RecordingReports reports;
    /// Journals in memory; never looks for a controller.
    pr::clients::HapticsClient haptics{{}, false};
    std::unique_ptr<pr::SqlitePreferenceStore> store;
    pr::GameObject* appObject = nullptr;
};

} // namespace economy_test
