#pragma once

#include "foundation/utilities/events/Event.h"

#include <string_view>

class SaveDataVersioned;

/// A model that owns one saved record and announces its changes, saves and disposal.
class ISaveModel {
public:
    virtual ~ISaveModel() = default;

    virtual Event<>& SaveEvent() = 0;
    virtual Event<>& ValueChangedEvent() = 0;
    virtual Event<>& DisposeEvent() = 0;
    virtual std::string_view SaveLoadKey() const = 0;
    virtual bool SaveOnEveryValueChange() const = 0;
    virtual bool SaveOnDestroy() const = 0;
    virtual SaveDataVersioned& GetDataAsObject() = 0;
    /// Stops the model: after it, changes of the record are no longer written.
    virtual void Dispose() = 0;
};
