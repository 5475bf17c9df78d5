#pragma once

#include "platform/clients/common/ClientHub.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "sdk/core/settings/Settings.h"
#include "tests/sdk/SdkLogLines.h"
#include "tests/support/TestPaths.h"
#include "tests/support/UIFixture.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk_test {

/// A headless engine with an interface on a portrait phone screen, the SDK's environment (an
/// in-memory device store, the outside clients' stand-ins over a scenario, the resources folder of
/// the source tree) and settings that the test shapes before it starts the SDK.
class SdkFixture : public pr::test::UIFixture {
protected:
    SdkFixture();
    ~SdkFixture() override;
    void TearDown() override;

    /// Settings with every module off; tests switch on what they need.
    quendel::Settings& Settings() { return *_settings; }
    /// Replaces the scenario (before the SDK starts).
    void SetScenario(nlohmann::json scenario);
    /// Registers the SDK, makes its root and runs frames until it is initialised or `maxFrames` ran.
    bool StartSdk(int maxFrames = 600);
    /// Frames until `condition` holds or `maxFrames` ran; false when it never held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

    pr::clients::ClientHub& Clients() { return *_clients; }
    pr::MemoryPreferenceStore& Store() { return _store; }
    const pr::LogCapture& Log() const { return _log; }
    /// Journal lines of one stand-in that contain `fragment`.
    size_t JournalCount(const std::string& client, const std::string& fragment) const;

private:
    void MakeClients(nlohmann::json scenario);

    pr::LogCapture _log;
    pr::MemoryPreferenceStore _store;
    pr::test::TempDir _data;
    std::unique_ptr<pr::clients::ClientHub> _clients;
    quendel::Settings* _settings = nullptr;
};

} // namespace sdk_test
