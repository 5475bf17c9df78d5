/*
 * Assembles the economy's object tree: the root carries App and EconomicsApp, and each group of
 * services sits on its own child. Children load in the order they are created here, so moving a
 * block changes which services are ready for the next.
 */
#include "economy/app/EconomicsAppLayout.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "economy/vibrations/VibrationsPlaceList.h"
#include "economy/vibrations/VibrationsService.h"
#include "foundation/app/App.h"
#include "meta/locations/MetaLocationsService.h"
#include "platform/scene/GameObject.h"

pr::GameObject& BuildEconomicsApp(pr::IPreferenceStore& store, const pr::Calendar& calendar,
                                  pr::clients::HapticsClient& haptics, EconomicsConfig config) {
    pr::GameObject& root = pr::GameObject::Create("EconomicsApp");
    App& app = root.AddComponent<App>();
    pr::GameObject::Create("PlainClassBootstrapEconomics", &root.GetTransform())
        .AddComponent<PlainClassBootstrapEconomics>(store, calendar);
    pr::GameObject::Create("VibrationsService", &root.GetTransform())
        .AddComponent<VibrationsService>(haptics, AuthoredVibrationPlaces());
    pr::GameObject::Create("MetaLocationsService", &root.GetTransform()).AddComponent<MetaLocationsService>();
    // The configuration is moved into this component, so later changes must go through its
    // Config() and not the parameter.
    root.AddComponent<EconomicsApp>(pr::Ref<App>(app), std::move(config));
    return root;
}
