#pragma once

#include "foundation/app/ILoadableAppService.h"
#include "foundation/app/IUnLoadableAppService.h"
#include "platform/scene/Component.h"

/// A child of the application object that creates the plain (non-component) services in code and
/// registers them; its subclass says which.
class PlainClassBootstrap : public pr::Component, public ILoadableAppService, public IUnLoadableAppService {
public:
    void Load() override { DoRegisterPlainClassServices(); }
    void UnLoad() override { DoUnRegisterPlainClassServices(); }

protected:
    virtual void DoRegisterPlainClassServices() = 0;
    virtual void DoUnRegisterPlainClassServices() = 0;
};
