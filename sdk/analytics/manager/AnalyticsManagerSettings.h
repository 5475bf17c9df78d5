/*
 * Keeps the analytics start values fixed after construction, for the manager and the heartbeat
 * service to read when they resolve their dependencies.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"

namespace quendel {

/// The analytics module's start values, made by the module installer.
class AnalyticsManagerSettings final : public IAnalyticsManagerSettings {
public:
    AnalyticsManagerSettings(bool isTrackingEnabled, bool useLegacyEventSystem, float heartbeatsInterval,
                             pr::GameObject* parentObject);

    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }
    bool UseLegacyEventSystem() const override { return _useLegacyEventSystem; }
    float HeartbeatsInterval() const override { return _heartbeatsInterval; }
    // Null when no parent was given or its object is gone, so callers check it.
    pr::GameObject* ParentObject() const override { return _parentObject.Get(); }

private:
    bool _isTrackingEnabled;
    bool _useLegacyEventSystem;
    float _heartbeatsInterval;
    pr::Ref<pr::GameObject> _parentObject;
};

} // namespace quendel
