#pragma once

#include "sdk/core/InitializationStatus.h"
#include "sdk/core/SdkEvent.h"

namespace quendel {

/// A service started by a manager: it says when its start begins and how it ended.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual SdkEvent<IInitializable*>& OnServiceInitializationStart() = 0;
    virtual SdkEvent<IInitializable*, InitializationStatus>& OnServiceInitialized() = 0;
    /// Lower starts first.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

/// The base of the services: raises the start event, and the end event exactly once.
class AbstractInitializable : public IInitializable {
public:
    SdkEvent<IInitializable*>& OnServiceInitializationStart() final { return _onStart; }
    SdkEvent<IInitializable*, InitializationStatus>& OnServiceInitialized() final { return _onInitialized; }
    /// Derived services call this first, then start their work.
    void Initialize(bool isTrackingEnabled) override;

protected:
    /// Raised once; a later report (a late answer after the bound) is ignored.
    void InvokeOnServiceInitialized(InitializationStatus status);
    bool HasReported() const { return _hasReported; }

private:
    SdkEvent<IInitializable*> _onStart{"OnServiceInitializationStart handler"};
    SdkEvent<IInitializable*, InitializationStatus> _onInitialized{"OnServiceInitialized handler"};
    bool _hasReported = false;
};

} // namespace quendel
