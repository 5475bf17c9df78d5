#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <string>

namespace quendel {

namespace DependencyInjection {
class ServiceLocator;
}
class ILogger;
class IModulesInitializer;
class IWebPresenter;
class Settings;

/// What the game hands the privacy texts; empty until used.
struct Configuration {};

/// The SDK root: a component of the persistent scene that lives for the whole run. When made it
/// adds and binds the SDK's core components; from its first frame it installs everything, runs the
/// module initialisers in order and then reports itself initialised.
class Quendel final : public pr::Component {
public:
    static constexpr const char* SDK_VERSION = "1.19.124";

    /// Raised at the end of the root's creation.
    static std::function<void()> OnInstanceCreated;
    /// Raised once when the start begins, then cleared.
    static std::function<void()> OnInitializationStarted;
    /// Raised once when the start has ended, then cleared; late readers poll IsInitialized.
    static std::function<void()> OnInitialized;

    /// A root object in the persistent scene with the root component on it.
    static Quendel& CreateRoot();
    /// The container, made on first use with the core installers.
    static DependencyInjection::ServiceLocator& GetServiceLocator();
    static DependencyInjection::ServiceLocator& ServiceLocator() { return GetServiceLocator(); }
    /// The bound logger; before the container has one, a logger at level Info.
    static ILogger& Logger();
    static Settings& GetSettings();
    /// None when no presenter is bound.
    static IWebPresenter* WebPresenter();
    static IModulesInitializer* ModulesInitializer();
    static Quendel* Instance() { return _instance; }
    static Configuration& GetConfiguration();
    static bool IsInitialized() { return _isInitialized; }
    /// Ends the SDK's run: the container, the statics and the settings asset are forgotten, so a
    /// new root starts afresh (the engine's shut-down, and between tests).
    static void Reset();

    /// The start-up routine, as the root runs it from its first frame.
    static pr::Task<void> StartUp();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddCoreComponents();

    static Quendel* _instance;
    static bool _isInitialized;
};

} // namespace quendel
