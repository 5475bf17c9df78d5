#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/debug/DebugOverlay.h"
#include "sdk/core/debug/QuendelDebugPanel.h"

namespace quendel {

namespace {
/// Installed at once; the debug tools need no bindings of their own.
class DebugInstaller final : public AbstractServiceInstaller {
public:
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override {}
};
} // namespace

void DebugConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<DebugInstaller>());
    DebugOverlay::Create();
}

} // namespace quendel
