/*
 * Builds the SDK's container and drives its start. Awake binds the core components to the
 * container, and Start launches StartUp, which times the run, processes the installers, awaits the
 * modules and then announces the end. The container, the cached service pointers and the static
 * events are shared by the whole process, so a second run needs Reset before its root is made.
 */
#include "sdk/core/Quendel.h"

#include "platform/loop/Engine.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "platform/threading/ContainedCall.h"
#include "sdk/core/AppState.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/ModulesInitializer.h"
#include "sdk/core/ModulesInitializerInstaller.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/Logger.h"
#include "sdk/core/logging/LoggerInstaller.h"
#include "sdk/core/privacy/IWebPresenter.h"
#include "sdk/core/privacy/NativeWebPresenter.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/settings/SettingsInstaller.h"
#include "sdk/core/utilities/AppUtility.h"
#include "sdk/core/utilities/CoroutineRunner.h"
#include "sdk/core/utilities/EngineEventsDispatcher.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/ScreenOrientationService.h"
#include "sdk/core/utilities/ScreenUtility.h"

#include <memory>

namespace quendel {

using Locator = DependencyInjection::ServiceLocator;

std::function<void()> Quendel::OnInstanceCreated;
std::function<void()> Quendel::OnInitializationStarted;
std::function<void()> Quendel::OnInitialized;
Quendel* Quendel::_instance = nullptr;
bool Quendel::_isInitialized = false;

namespace {
std::unique_ptr<Locator>& Container() {
    static std::unique_ptr<Locator> container;
    return container;
}
// Borrowed from the container, as is the web presenter below, so both must be nulled when the
// container goes.
ILogger*& CachedLogger() {
    static ILogger* logger = nullptr;
    return logger;
}
IWebPresenter*& CachedWebPresenter() {
    static IWebPresenter* presenter = nullptr;
    return presenter;
}
/// Raises a one-shot event and clears it first, so a handler that sets it again is kept.
void RaiseOnce(std::function<void()>& event, const char* what) {
    std::function<void()> raised = std::move(event);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // handler can set it again.
    event = nullptr;
    if (raised) pr::CallContained(raised, what);
}
} // namespace

void ModulesInitializerInstaller::Install() {
    ServiceLocator().Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>(true);
}

Locator& Quendel::GetServiceLocator() {
    std::unique_ptr<Locator>& container = Container();
    if (container) return *container;
    // Stored before the bindings are made, so a nested call finds this container instead of making
    // a second one.
    container = std::make_unique<Locator>();
    container->Bind<AppUtility>().AsSingleton<AppUtility>(true);
    Settings* settings = Settings::Instance();
    container->AddInstaller(std::make_unique<LoggerInstaller>(&settings->_loggingSettings));
    container->AddInstaller(std::make_unique<SettingsInstaller>(settings));
    container->AddInstaller(std::make_unique<ModulesInitializerInstaller>());
    return *container;
}

ILogger& Quendel::Logger() {
    // Looks only in an existing container and never makes one, so logging does not trigger the
    // set-up.
    if (!CachedLogger() && Container()) CachedLogger() = Container()->Resolve<ILogger>();
    if (CachedLogger()) return *CachedLogger();
    // `class` is needed because the member function Logger hides the type's name here. The
    // fallback is not cached, so a logger bound later is picked up by the next call.
    static class Logger fallback;
    return fallback;
}

Settings& Quendel::GetSettings() { return *Settings::Instance(); }

IWebPresenter* Quendel::WebPresenter() {
    // A failed lookup leaves the cache null and is tried again on the next call.
    if (!CachedWebPresenter()) CachedWebPresenter() = GetServiceLocator().Resolve<IWebPresenter>();
    return CachedWebPresenter();
}

IModulesInitializer* Quendel::ModulesInitializer() {
    return GetServiceLocator().Resolve<IModulesInitializer>();
}

Configuration& Quendel::GetConfiguration() {
    static Configuration configuration;
    return configuration;
}

void Quendel::Reset() {
    // Destroys the services; the cached pointers cleared next would otherwise dangle into the
    // following run.
    if (std::unique_ptr<Locator>& container = Container()) container.reset();
    CachedLogger() = nullptr;
    CachedWebPresenter() = nullptr;
    OnInstanceCreated = nullptr;
    OnInitializationStarted = nullptr;
    OnInitialized = nullptr;
    _instance = nullptr;
    _isInitialized = false;
    AppState::Reset();
    Settings::Reset();
}

void Quendel::AddCoreComponents() {
    pr::GameObject& root = GetGameObject();
    auto& dispatcher = root.AddComponent<MainThreadDispatcher>();
    auto& events = root.AddComponent<EngineEventsDispatcher>();
    auto& runner = root.AddComponent<CoroutineRunner>();
    auto& orientation = root.AddComponent<ScreenOrientationService>();
    Locator& locator = GetServiceLocator();
    // The container receives plain pointers to this root and its components, so they must stay
    // alive for as long as they can be resolved.
    locator.Bind<Quendel>().FromInstance(this);
    locator.Bind<MainThreadDispatcher>().FromInstance(&dispatcher);
    locator.Bind<ScreenUtility>().AsSingleton<ScreenUtility>(true);
    locator.Bind<IEngineEventsDispatcher>().FromInstance(&events);
    locator.Bind<ICoroutineRunner>().FromInstance(&runner);
    locator.Bind<IScreenOrientationService>().FromInstance(&orientation);
    const CoreSettings* core = locator.Resolve<CoreSettings>();
    // Without core settings, or with the in-app presenter chosen, no web presenter is bound here.
    if (core && !core->_useInAppWebPresenter) {
        auto& native = root.AddComponent<NativeWebPresenter>();
        locator.Bind<IWebPresenter>().FromInstance(&native);
    }
}

void Quendel::Awake() {
    // Set first, so code that runs while the components are added can already use Instance().
    _instance = this;
    AddCoreComponents();
    AppState::Initialize(GetGameObject());
    // Not one-shot like the other two events: the handler stays set until Reset and is called
    // again for another root.
    if (OnInstanceCreated) pr::CallContained(OnInstanceCreated, "Quendel.OnInstanceCreated handler");
}

Quendel& Quendel::CreateRoot() {
    pr::GameObject& root = pr::GameObject::Create("Quendel");
    // Moved before the component is added, so Quendel is already in the persistent scene when its
    // set-up runs.
    pr::Engine::Current().Scenes().MoveToPersistentScene(root);
    return root.AddComponent<Quendel>();
}

void Quendel::Start() { pr::StartRoutine(*this, StartUp()); }

void Quendel::OnDestroy() {
    // If a newer root has taken over the pointer, destroying the old one leaves it alone.
    if (_instance == this) _instance = nullptr;
}

pr::Task<void> Quendel::StartUp() {
    Locator& locator = GetServiceLocator();
    auto observer = std::make_unique<InitObserver>(&Logger());
    // Taken before ownership moves to the container. It is used again after the awaits, so the
    // container must live until this routine ends.
    InitObserver& started = *observer;
    locator.Bind<IInitObserver>().FromInstance(std::unique_ptr<IInitObserver>(std::move(observer)));
    // Starts the clock before the handler and the installers, so their time is part of the total.
    started.InitStarted();
    RaiseOnce(OnInitializationStarted, "Quendel.OnInitializationStarted handler");
    // Must precede the lookup below, since an installer makes the IModulesInitializer binding.
    locator.ProcessInstallers();
    if (IModulesInitializer* modules = locator.Resolve<IModulesInitializer>())
        co_await modules->InitializeAllModules();
    co_await pr::EndOfFrame();
    started.InitCompleted();
    // Set between the two announcements: listeners of the timing data still see IsInitialized() as
    // false, OnInitialized handlers see it as true.
    _isInitialized = true;
    RaiseOnce(OnInitialized, "Quendel.OnInitialized handler");
}

} // namespace quendel
