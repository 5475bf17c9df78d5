#pragma once

#include "foundation/app/IService.h"

/// The application object as a service: sets up the services of its children.
class IAppService : public IService {
public:
    virtual void Setup() = 0;
};
