#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

#include <string>

/// A screen or popup of the UI manager: its id, its showing and hiding routines, and the
/// components on its own object.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual const std::string& Id() const = 0;
    virtual bool ReleaseOnDestroy() const = 0;
    virtual void SetReleaseOnDestroy(bool value) = 0;
    virtual Event<IPanel&>& OnDestroyInvoke() = 0;
    /// Routines the manager starts; their first step runs at once.
    virtual pr::Task<void> Show() = 0;
    virtual pr::Task<void> Hide() = 0;
    /// The panel's own object.
    virtual pr::GameObject& PanelObject() const = 0;

    /// The component of type T on the panel's own object, or null.
    template <class T> T* GetComponent() const { return PanelObject().GetComponent<T>(); }
};
