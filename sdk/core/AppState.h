#pragma once

#include "platform/scene/Component.h"
#include "sdk/core/SdkEvent.h"

#include <memory>

namespace quendel {

/// Where the application's foreground and background changes come from.
class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;
    virtual SdkEvent<>& OnAppForeground() = 0;
    virtual SdkEvent<>& OnAppBackground() = 0;
};

/// The listener of a platform without a native one: focus gained is foreground, focus lost is
/// background. Clears its events when destroyed.
class AppStateListenerEngine final : public pr::Component, public IAppStateListener {
public:
    SdkEvent<>& OnAppForeground() override { return _onForeground; }
    SdkEvent<>& OnAppBackground() override { return _onBackground; }

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    SdkEvent<> _onForeground{"AppState.OnForeground handler"};
    SdkEvent<> _onBackground{"AppState.OnBackground handler"};
};

/// The application's foreground and background events. A change may be reported on any thread;
/// it is handed to the main thread before any handler runs.
class AppState {
public:
    /// Makes the listener on `root` when there is none yet.
    static void Initialize(pr::GameObject& root);
    /// Answer the subscription (disconnected when there is no listener yet); end it with
    /// Disconnect or by holding it in a ScopedConnection.
    static SdkEvent<>::Token AddOnForeground(SdkEvent<>::Handler handler);
    static SdkEvent<>::Token AddOnBackground(SdkEvent<>::Handler handler);
    /// Thread-safe: posts the change to the main thread, where the listener's event is raised.
    static void ReportForeground(bool isForeground);
    static void Reset();
};

} // namespace quendel
