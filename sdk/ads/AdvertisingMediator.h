#pragma once

#include "platform/signal/ScopedConnection.h"

#include <vector>

namespace quendel {

class IAdvertisingManager;

/// Locks banners and interstitials while the in-app web view or the consent form is on screen;
/// rewarded videos are never locked.
class AdvertisingMediator {
public:
    /// Subscribes to the web view and the consent manager bound in the SDK container.
    AdvertisingMediator();

private:
    void Lock(const char* reason);
    void Unlock(const char* reason);
    IAdvertisingManager* Manager();

    IAdvertisingManager* _advertisingManager = nullptr;
    std::vector<pr::ScopedConnection> _connections;
};

} // namespace quendel
