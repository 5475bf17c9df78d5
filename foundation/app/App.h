#pragma once

#include "foundation/app/IAppService.h"
#include "platform/scene/Component.h"

/// The application object: loads and unloads the service components of its direct children in
/// child order (unloading too walks them first to last). Children without such a component are
/// skipped; grandchildren are never visited.
class App final : public pr::Component, public IAppService {
public:
    /// Registers itself under IAppService.
    void Load();
    /// Loads the services of the children.
    void Setup() override;
    /// Unloads the services of the children, then unregisters IAppService.
    void UnLoad();

private:
    void LoadAppServices();
    void UnLoadAppServices();
};
