#include "economy/app/EconomicsApp.h"

#include "foundation/app/ServiceLocator.h"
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
    try {
        app->Setup();
        return true;
    } catch (const std::exception& error) {
        pr::Log::Error(std::string("EconomicsApp: the economy could not start: ") + error.what());
        return false;
    }
}

void EconomicsApp::OnDestroy() {
    if (!_isLoaded) return;
    _isLoaded = false;
    UnRegisterService<EconomicsApp>();
    if (App* app = _app.Get()) app->UnLoad();
}
