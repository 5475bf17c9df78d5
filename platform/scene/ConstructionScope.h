#pragma once

#include "platform/scene/Lifecycle.h"

namespace pr {

/// Holds construction open for its lifetime (see Lifecycle::BeginConstruction).
class ConstructionScope {
public:
    explicit ConstructionScope(Lifecycle& lifecycle) : _lifecycle(lifecycle) {
        _lifecycle.BeginConstruction();
    }
    ~ConstructionScope() { _lifecycle.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    Lifecycle& _lifecycle;
};

} // namespace pr
