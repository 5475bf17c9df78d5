/*
 * Starts the SDK wiring headless, with a temporary data folder and preferences kept in memory, and
 * looks at what it leaves in shared places. One test counts the log object among the roots of the
 * persistent scene, the other follows the global settings folder from before the start to after
 * the end. The wiring is local to each test, so it is destroyed before the engine and store it was
 * given.
 */
#include "app/SdkWiring.h"

#include "foundation/utilities/extensions/SettingsAssets.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/assets/Resources.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

/// A headless start of the SDK as the program makes it: an engine on the manual clock with no
/// scene loaded yet, the run's folders and a store in memory.
class SdkWiringTest : public ::testing::Test {
protected:
    SdkWiring::Options StartOptions() const {
        SdkWiring::Options options;
        options.configRoot = pr::Resources::DefaultRoot(std::nullopt);
        options.dataFolder = _data.Path();
        options.acceptPrivacy = true;
        return options;
    }

    /// The object of that name among the persistent scene's roots, or null.
    pr::GameObject* PersistentRoot(const std::string& name) {
        // There may be no persistent scene yet, which counts as the object not being found.
        const pr::Scene* persistent = _engine.Scenes().PersistentScene();
        if (!persistent) return nullptr;
        for (pr::GameObject* root : persistent->RootObjects())
            if (root->Name() == name) return root;
        return nullptr;
    }

    // The clock starts at the real present time but is a manual one. Pacer and engine are built on
    // it, so it has to stay declared before them.
    pr::ManualClock _clock{std::chrono::system_clock::now()};
    pr::ManualPacer _pacer{_clock};
    pr::Engine _engine{_clock, _pacer};
    pr::MemoryPreferenceStore _preferences;
    pr::test::TempDir _data;
};

TEST_F(SdkWiringTest, TheStartMakesTheColourLogObjectOnceInThePersistentScene) {
    SdkWiring sdk(_engine, _preferences);
    // An exit code would mean that the program should end here, so a start that may go on has
    // none.
    ASSERT_FALSE(sdk.Start(StartOptions(), 2).exitCode);
    pr::GameObject* log = PersistentRoot(QDLog::RuntimeObjectName);
    ASSERT_NE(log, nullptr) << "no colour log object after the first scene was built";
    EXPECT_NE(log->GetComponent<QDLog>(), nullptr);
    // Asked before the count below, so that a second object made by this call would show up there
    // as 2.
    EXPECT_EQ(QDLog::Init(), log) << "a later call answers the same object";
    size_t named = 0;
    for (pr::GameObject* root : _engine.Scenes().PersistentScene()->RootObjects())
        named += root->Name() == QDLog::RuntimeObjectName ? 1 : 0;
    EXPECT_EQ(named, 1u);
}

TEST_F(SdkWiringTest, SettingsAssetsAreReadFromTheRunsResourcesFolderUntilTheSdkEnds) {
    // The pointer is global to the process, so it must be null beforehand for the later checks to
    // mean anything.
    ASSERT_EQ(SettingsAssets::Resources(), nullptr);
    const SdkWiring::Options options = StartOptions();
    {
        // The inner scope destroys the wiring while the engine and the preferences live on, so the
        // null after it comes from the end of the wiring alone.
        SdkWiring sdk(_engine, _preferences);
        ASSERT_FALSE(sdk.Start(options, 1).exitCode);
        const pr::Resources* resources = SettingsAssets::Resources();
        ASSERT_NE(resources, nullptr);
        EXPECT_EQ(resources->Root(), options.configRoot);
        EXPECT_TRUE(resources->LoadText("sdk_settings.json")) << "the folder the program ships with";
    }
    EXPECT_EQ(SettingsAssets::Resources(), nullptr) << "the folder must not be used after the run";
}

} // namespace
