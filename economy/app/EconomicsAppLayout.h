#pragma once

#include "economy/app/EconomicsConfig.h"

namespace pr {
class Calendar;
class GameObject;
class IPreferenceStore;
namespace clients {
class HapticsClient;
}
} // namespace pr

/// Builds the economy's application object: the bootstrap of the plain services first, then the
/// scene services in the order they load, and `EconomicsApp` with the configuration. `store`,
/// `calendar` and `haptics` must outlive the objects.
pr::GameObject& BuildEconomicsApp(pr::IPreferenceStore& store, const pr::Calendar& calendar,
                                  pr::clients::HapticsClient& haptics, EconomicsConfig config);
