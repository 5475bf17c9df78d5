#pragma once

/// A service on a child of the application object, loaded in child order.
class ILoadableAppService {
public:
    virtual ~ILoadableAppService() = default;
    virtual void Load() = 0;
};
