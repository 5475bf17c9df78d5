#pragma once

#include "sdk/core/AbstractServiceInstaller.h"

namespace quendel {

class Settings;

/// Binds the settings asset and the sections of every module that is switched on; the sections
/// of modules that are off stay unbound, so those modules find none. Runs the moment it is added.
class SettingsInstaller final : public AbstractServiceInstaller {
public:
    /// `settings` is the asset, which outlives the container.
    explicit SettingsInstaller(Settings* settings) : _settings(settings) {}
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override;

private:
    void BindAnalytics();
    void BindAdvertising();

    Settings* _settings;
};

} // namespace quendel
