/*
 * Runs the SDK's start against scripted modules and checks order, time bounds, events and
 * bindings. Installers are added to the service locator before StartSdk; the start then runs the
 * wanted modules one after another, and each scripted routine notes its name and marks itself
 * initialized when done. Results are read from that list, the modules initializer and the captured
 * log. Handlers and bounds must be set before the start, since later ones come too late for it.
 */
#include "platform/tasks/Waits.h"
#include "sdk/core/AbstractModuleInstaller.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/ModulesInitializer.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/NativeWebPresenter.h"
#include "sdk/core/utilities/AppUtility.h"
#include "sdk/core/utilities/CoroutineRunner.h"
#include "sdk/core/utilities/EngineEventsDispatcher.h"
#include "sdk/core/utilities/ScreenOrientationService.h"
#include "sdk/core/utilities/ScreenUtility.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quendel;

/// A module whose routine takes `frames` frames (never ends with -1), noting when it ran.
template <ModuleType Type> class ScriptedModule : public AbstractModuleInstaller {
public:
    // Keeps a reference to order, so the test's vector must outlive the module.
    ScriptedModule(std::vector<std::string>& order, int frames, bool wanted = true)
        : _order(order), _frames(frames), _wanted(wanted) {}
    ModuleType Module() const override { return Type; }
    pr::Task<void> Initialize() override { return Run(&_order, _frames, this); }

protected:
    bool IsModuleNeedToBeInstalled() override { return _wanted; }
    void InstallModule() override {}

private:
    // A static coroutine that gets what it needs as parameters, which are copied into its frame;
    // the objects behind the pointers must still live when it resumes. The name is noted before
    // the first wait, so the list shows the order of starting, not of finishing.
    static pr::Task<void> Run(std::vector<std::string>* order, int frames, ScriptedModule* self) {
        order->push_back(std::string(ModuleTypeName(Type)));
        // The condition never holds, so a negative count stops here for good: neither the delay
        // nor the initialized mark is reached.
        if (frames < 0) co_await pr::WaitUntil([] { return false; });
        co_await pr::DelayFrames(frames);
        self->SetIsInitialized(true);
    }
    std::vector<std::string>& _order;
    int _frames;
    bool _wanted;
};

class QuendelStartTest : public sdk_test::SdkFixture {};

TEST_F(QuendelStartTest, WithoutModulesTheStartEndsAfterOneEndOfFrameAndRaisesItsEventsOnce) {
    int started = 0, initialized = 0;
    Quendel::OnInitializationStarted = [&] { ++started; };
    Quendel::OnInitialized = [&] { ++initialized; };
    ASSERT_TRUE(StartSdk(5));
    // Extra frames after the end of the start, in which a repeated event would raise a counter to
    // 2.
    RunFrames(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(initialized, 1);
    int late = 0;
    Quendel::OnInitialized = [&] { ++late; };
    RunFrames(3);
    EXPECT_EQ(late, 0) << "a handler set after the start has ended is never called";
    EXPECT_TRUE(Log().Contains("Quendel:I: Start QuendelSDK initialization"));
    EXPECT_TRUE(Log().Contains("Quendel:I: QuendelSDK initialization time "));
}

TEST_F(QuendelStartTest, ModulesStartInModuleOrderWhateverTheOrderTheyWereAdded) {
    std::vector<std::string> order;
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    // Added as WebPresenter, Analytics, Advertising, PrivacyPolicy, and expected to run as
    // PrivacyPolicy, Analytics, WebPresenter. Advertising is not wanted, so its routine never
    // notes a name.
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::WebPresenter>>(order, 1));
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::Analytics>>(order, 2));
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::Advertising>>(order, 0, false));
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::PrivacyPolicy>>(order, 3));
    ASSERT_TRUE(StartSdk());
    EXPECT_EQ(order, (std::vector<std::string>{"PrivacyPolicy", "Analytics", "WebPresenter"}));
    IModulesInitializer* modules = Quendel::ModulesInitializer();
    EXPECT_TRUE(modules->IsModuleInitialized(ModuleType::Analytics));
    EXPECT_FALSE(modules->IsModuleInitialized(ModuleType::Advertising)) << "a module not wanted is not added";
    EXPECT_TRUE(Log().Contains("Quendel:I: AnalyticsModule Initialization"));
    EXPECT_TRUE(Log().Contains("Quendel:I: AnalyticsModule Initialization time: (+"));
    // The log text shows the ground for the refusal: once the start has ended, the list of modules
    // is closed.
    EXPECT_FALSE(modules->AddInitializer(nullptr));
    EXPECT_TRUE(Log().Contains("Cannot add module initializer, when modules already initialized."));
}

TEST_F(QuendelStartTest, AModuleThatNeverEndsIsStoppedAtItsBoundAndTheStartGoesOn) {
    std::vector<std::string> order;
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::Analytics>>(order, -1));
    locator.AddInstaller(std::make_unique<ScriptedModule<ModuleType::Advertising>>(order, 1));
    // Run by hand here so that the bound can be set on the modules initializer before StartSdk
    // begins the modules. The setter is reached through the concrete class, hence the cast.
    locator.ProcessInstallers();
    dynamic_cast<ModulesInitializer*>(Quendel::ModulesInitializer())->SetModuleStartBound(0.5);
    ASSERT_TRUE(StartSdk(200));
    // Analytics is noted although it never ends, because it did start; Advertising follows once
    // the 0.5 s have passed.
    EXPECT_EQ(order, (std::vector<std::string>{"Analytics", "Advertising"}));
    EXPECT_FALSE(Quendel::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics));
    EXPECT_TRUE(
        Log().Contains("AnalyticsModule Initialization did not end within 0.5 s; the module is marked Failed",
                       pr::LogLevel::Error));
}

TEST_F(QuendelStartTest, ASecondInitializerForAModuleIsRefused) {
    std::vector<std::string> order;
    // Two objects with the same module type: the type decides on the refusal, not the address.
    ScriptedModule<ModuleType::Analytics> first(order, 0), second(order, 0);
    // A local initializer apart from the SDK's own. Declared after the modules, it is destroyed
    // before them, so the pointers it was given stay valid throughout its life.
    ModulesInitializer modules;
    EXPECT_TRUE(modules.AddInitializer(&first));
    EXPECT_FALSE(modules.AddInitializer(&second));
    EXPECT_FALSE(modules.IsModuleInitialized(ModuleType::Att)) << "never added";
}

TEST_F(QuendelStartTest, TheRootBindsItsCoreComponentsAndTheSettingsSections) {
    ASSERT_TRUE(StartSdk());
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    // The root binds itself too, and resolving it must give the very instance that is running.
    EXPECT_EQ(locator.Resolve<Quendel>(), Quendel::Instance());
    EXPECT_NE(locator.Resolve<ICoroutineRunner>(), nullptr);
    EXPECT_NE(locator.Resolve<IEngineEventsDispatcher>(), nullptr);
    EXPECT_NE(locator.Resolve<IScreenOrientationService>(), nullptr);
    EXPECT_NE(locator.Resolve<ScreenUtility>(), nullptr);
    EXPECT_NE(locator.Resolve<AppUtility>(), nullptr);
    EXPECT_NE(locator.Resolve<IInitObserver>(), nullptr);
    EXPECT_NE(locator.Resolve<ILogger>(), nullptr);
    EXPECT_NE(dynamic_cast<NativeWebPresenter*>(locator.Resolve<IWebPresenter>()), nullptr)
        << "with the in-app presenter off, the system browser presents pages";
    // A settings section is bound along with its module, so with the module off the lookup gives
    // null and callers have to expect that.
    EXPECT_EQ(locator.Resolve<PrivacyPolicySettings>(), nullptr) << "the privacy module is off";
}

} // namespace
