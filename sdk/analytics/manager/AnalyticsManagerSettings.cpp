/*
 * Stores the four start values as given; the parent object goes into a reference that does not own
 * it, and null is allowed.
 */
#include "sdk/analytics/manager/AnalyticsManagerSettings.h"

#include "platform/scene/GameObject.h"

namespace quendel {

AnalyticsManagerSettings::AnalyticsManagerSettings(bool isTrackingEnabled, bool useLegacyEventSystem,
                                                   float heartbeatsInterval, pr::GameObject* parentObject)
    : _isTrackingEnabled(isTrackingEnabled), _useLegacyEventSystem(useLegacyEventSystem),
      _heartbeatsInterval(heartbeatsInterval), _parentObject(parentObject) {}

} // namespace quendel
