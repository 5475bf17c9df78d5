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
/// The interface is a virtual base, so a service interface that extends it can be implemented
/// over this base.
class AbstractInitializable : public virtual IInitializable {
public:
    SdkEvent<IInitializable*>& OnServiceInitializationStart() final { return _onStart; }
    SdkEvent<IInitializable*, InitializationStatus>& OnServiceInitialized() final { return _onInitialized; }
    /// Derived services call this first, then start their work.
    void Initialize(bool isTrackingEnabled) override;

protected:
    /// Success or Failed is raised once and ends the reports (a late answer after the bound is
    /// ignored); a Warning before it leaves room for the final one.
    void InvokeOnServiceInitialized(InitializationStatus status);
    bool HasReported() const { return _hasReported; }

private:
    SdkEvent<IInitializable*> _onStart{"OnServiceInitializationStart handler"};
    SdkEvent<IInitializable*, InitializationStatus> _onInitialized{"OnServiceInitialized handler"};
    bool _hasReported = false;
};

} // namespace quendel
