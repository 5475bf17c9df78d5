#pragma once

#include "sdk/core/AbstractServiceInstaller.h"

namespace quendel {

class LoggingSettings;

/// Binds the logging settings and the SDK logger; runs the moment it is added.
class LoggerInstaller final : public AbstractServiceInstaller {
public:
    /// `settings` is borrowed from the settings asset, which outlives the container.
    explicit LoggerInstaller(LoggingSettings* settings) : _loggingSettings(settings) {}
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override;

private:
    LoggingSettings* _loggingSettings;
};

} // namespace quendel
