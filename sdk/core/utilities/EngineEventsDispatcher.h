#pragma once

#include "platform/scene/Component.h"
#include "sdk/core/SdkEvent.h"

namespace quendel {

/// The application's focus and pause, as events for the SDK's services.
class IEngineEventsDispatcher {
public:
    virtual ~IEngineEventsDispatcher() = default;
    virtual SdkEvent<bool>& OnFocus() = 0;
    virtual SdkEvent<bool>& OnPause() = 0;
    virtual SdkEvent<>& OnDispatcherDestroy() = 0;
};

/// A component on the SDK root that raises the engine's focus changes. A desktop run is never
/// paused by the system; `NotifyPause` is there for a platform that pauses.
class EngineEventsDispatcher final : public pr::Component, public IEngineEventsDispatcher {
public:
    SdkEvent<bool>& OnFocus() override { return _onFocus; }
    SdkEvent<bool>& OnPause() override { return _onPause; }
    SdkEvent<>& OnDispatcherDestroy() override { return _onDestroy; }
    void NotifyPause(bool isPaused) { _onPause.Invoke(isPaused); }

protected:
    void OnApplicationFocus(bool hasFocus) override { _onFocus.Invoke(hasFocus); }
    void OnDestroy() override;

private:
    SdkEvent<bool> _onFocus{"OnFocus handler"};
    SdkEvent<bool> _onPause{"OnPause handler"};
    SdkEvent<> _onDestroy{"OnDispatcherDestroy handler"};
};

} // namespace quendel
