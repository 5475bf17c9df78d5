#pragma once

/// A service on a child of the application object, unloaded in child order.
class IUnLoadableAppService {
public:
    virtual ~IUnLoadableAppService() = default;
    virtual void UnLoad() = 0;
};
