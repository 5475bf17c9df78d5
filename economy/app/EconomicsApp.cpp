/*
 * Takes the economy from creation to teardown: Awake loads the application object and registers
 * this component, Setup starts the services, StartApp leads to the first level or screen, and
 * OnDestroy undoes Awake. StartApp needs ProgressLevelService to be registered by then.
 */
#include "economy/app/EconomicsApp.h"

#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/ui/UI.h"
#include "platform/log/Log.h"

#include <exception>

void EconomicsApp::Awake() {
    if (App* app = _app.Get()) app->Load();
    RegisterService<EconomicsApp>(this);
    _isLoaded = true;
}

bool EconomicsApp::Setup() {
    App* app = _app.Get();
    if (!app) {
        pr::Log::Error("EconomicsApp: the application object is gone; the economy does not start");
        return false;
    }
    // Only exceptions derived from std::exception become a false answer; others pass on to the
    // caller.
    try {
        app->Setup();
        return true;
    } catch (const std::exception& error) {
        pr::Log::Error(std::string("EconomicsApp: the economy could not start: ") + error.what());
        return false;
    }
}

void EconomicsApp::OnDestroy() {
    // Without a prior Awake there is nothing to undo, and clearing the flag first makes a second
    // call do nothing.
    if (!_isLoaded) return;
    _isLoaded = false;
    UnRegisterService<EconomicsApp>();
    if (App* app = _app.Get()) app->UnLoad();
}

EconomicsApp::StartDestination EconomicsApp::ChooseStartDestination() const {
    const std::int32_t level = ResolveService<ProgressLevelService>()->LevelNumber();
    // The bound itself belongs to the main screen: with 10 configured, level 9 resumes and level
    // 10 opens the screen.
    return level < _economicsConfig.ProgressLevel.ShowMainScreenOnAppStartFromLeveNumber
               ? StartDestination::CurrentLevel
               : StartDestination::MainScreen;
}

void EconomicsApp::StartApp() {
    if (ChooseStartDestination() == StartDestination::MainScreen) {
        UI* ui = UI::Instance();
        if (ui) ui->OpenScreen(MainScreenId, {});
        // Success is judged by the screen that is now current, so a missing UI and a refused
        // screen both fall through to the level request.
        if (ui && ui->CurrentScreenId() == MainScreenId) return;
        pr::Log::Error(std::string("EconomicsApp: \"") + MainScreenId +
                       "\" cannot be opened; the current level starts instead");
    }
    MessageRequestGameLevelLoad request;
    request.LevelNumber = ResolveService<ProgressLevelService>()->LevelNumber();
    MessageExt::DispatchMessage(request);
}
