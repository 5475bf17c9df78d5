/*
 * Registers the app as IAppService and drives the loading and unloading of the services that sit
 * on its direct children. UnLoad unloads the children first, while the app can still be resolved.
 */
#include "foundation/app/App.h"

#include "foundation/app/ILoadableAppService.h"
#include "foundation/app/IUnLoadableAppService.h"
#include "foundation/app/ServiceLocator.h"
#include "platform/scene/GameObject.h"

void App::Load() { RegisterService<IAppService>(this); }

void App::Setup() { LoadAppServices(); }

void App::UnLoad() {
    UnLoadAppServices();
    UnRegisterService<IAppService>();
}

void App::LoadAppServices() {
    const pr::GameObject& object = GetGameObject();
    // Children load in index order, so a service that needs another one during Load must come
    // after it. Children without a loadable service are skipped.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* service = object.GetChild(i).GetComponent<ILoadableAppService>()) service->Load();
    }
}

void App::UnLoadAppServices() {
    const pr::GameObject& object = GetGameObject();
    // Unloading runs in the same order as loading, not in reverse, so a service must not rely on
    // earlier children in its UnLoad.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* service = object.GetChild(i).GetComponent<IUnLoadableAppService>()) service->UnLoad();
    }
}
