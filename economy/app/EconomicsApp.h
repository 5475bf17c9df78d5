#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/App.h"
#include "foundation/app/IService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

/// The economy's central component in its own scene: it carries the one `EconomicsConfig` in memory,
/// registers itself when created and loads the application object's services in `Setup`.
class EconomicsApp final : public pr::Component, public IService {
public:
    /// `app` is the application object whose children hold the economy's services.
    EconomicsApp(pr::Ref<App> app, EconomicsConfig config)
        : _app(std::move(app)), _economicsConfig(std::move(config)) {}

    /// The configuration every economy service reads; values set here at start are what they use.
    EconomicsConfig& Config() { return _economicsConfig; }
    const EconomicsConfig& Config() const { return _economicsConfig; }

    /// Loads the services of the application object's children in child order. A service that
    /// cannot be loaded (one it needs is missing, its record is absent) is logged with its reason and
    /// the answer is false: the start must end in an error rather than wait forever.
    bool Setup();

    /// Where a start leads: the current level below `ShowMainScreenOnAppStartFromLeveNumber`, else
    /// the main screen.
    enum class StartDestination { CurrentLevel, MainScreen };
    StartDestination ChooseStartDestination() const;
    /// Leads to the start destination: the current level is requested without the lives check; the
    /// main screen is opened, and when it cannot be (it is not built into this interface) the error
    /// is logged and the current level starts instead, so the run never rests on an empty screen.
    void StartApp();
    static constexpr const char* MainScreenId = "MainScreen";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pr::Ref<App> _app;
    EconomicsConfig _economicsConfig;
    bool _isLoaded = false;
};
