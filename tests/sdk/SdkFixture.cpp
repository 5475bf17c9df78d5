/*
 * Sets up and takes down the surroundings the SDK needs in a test: clients driven by a scenario,
 * an in-memory store and settings with the modules off. The constructor prepares all of this
 * without starting the SDK, so a test can still change settings or scenario before StartSdk
 * registers it and runs frames.
 */
#include "tests/sdk/SdkFixture.h"

#include "platform/clients/common/Journal.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkStart.h"

#include <fstream>

namespace sdk_test {

namespace {
std::unique_ptr<quendel::Settings> AllModulesOff() {
    auto settings = std::make_unique<quendel::Settings>();
    settings->_coreSettings._isPrivacyPolicyEnabled = false;
    settings->_coreSettings._isAnalyticsEnabled = false;
    settings->_coreSettings._isAdvertisingEnabled = false;
    settings->_coreSettings._useInAppWebPresenter = false;
    // The tests read the SDK's information lines, which a release build drops by default.
    settings->_loggingSettings._releaseBuildLogLevel = quendel::LogLevel::Info;
    return settings;
}
} // namespace

SdkFixture::SdkFixture() {
    Interface().SetScreenSize({540, 960});
    MakeClients(nlohmann::json::object());
    auto settings = AllModulesOff();
    // Noted before the move empties the unique_ptr; it stays valid as long as the settings remain
    // installed.
    _settings = settings.get();
    quendel::Settings::SetInstance(std::move(settings));
}

SdkFixture::~SdkFixture() = default;

void SdkFixture::TearDown() {
    UIFixture::TearDown();
    // The run ends while its environment still exists, and the environment is cleared before the
    // clients it points to are destroyed.
    quendel::SdkStart::EndRun();
    quendel::SdkEnvironment::Clear();
    _clients.reset();
}

void SdkFixture::MakeClients(nlohmann::json scenario) {
    pr::clients::ClientHub::Parts parts;
    parts.dataFolder = _data.Path();
    parts.resourcesRoot = pr::test::SourceConfigDir();
    parts.scenario = pr::clients::Scenario(std::move(scenario));
    parts.preferences = &_store;
    // On a repeated call the new hub is complete before the old one is destroyed. The environment
    // then still holds the old pointer, so Set has to follow.
    _clients = std::make_unique<pr::clients::ClientHub>(std::move(parts));
    _clients->Attach(GetEngine());
    quendel::SdkEnvironment::Set({pr::test::SourceConfigDir(), &_store, _clients.get()});
}

void SdkFixture::SetScenario(nlohmann::json scenario) { MakeClients(std::move(scenario)); }

bool SdkFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        RunFrames(1);
    }
    // Asked once more, because the last frame may have met the condition; with maxFrames at 0 this
    // is the only check.
    return condition();
}

bool SdkFixture::StartSdk(int maxFrames) {
    quendel::SdkStart::Register(GetEngine());
    quendel::SdkStart::CreateRoot();
    return RunUntil([] { return quendel::Quendel::IsInitialized(); }, maxFrames);
}

size_t SdkFixture::JournalCount(const std::string& client, const std::string& fragment) const {
    // A journal that does not exist yields no lines and so counts as 0. A line counts once,
    // however often it holds the fragment.
    std::ifstream in(_data.Path() / "journal" / (client + ".jsonl"));
    size_t count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(fragment) != std::string::npos) ++count;
    return count;
}

} // namespace sdk_test
