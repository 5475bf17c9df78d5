#pragma once

#include <any>

/// The logic of a panel: takes the context its opener passes. Consumers accept their own context
/// type (a nested UIContext) and ignore anything else.
class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;
    virtual void SetData(const std::any& dataProvider) = 0;
};
