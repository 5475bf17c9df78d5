/*
 * Puts the borrowed settings object into the container, then binds one shared logger under its
 * interface.
 */
#include "sdk/core/logging/LoggerInstaller.h"

#include "sdk/core/logging/Logger.h"
#include "sdk/core/logging/LoggingSettings.h"

namespace quendel {

void LoggerInstaller::Install() {
    ServiceLocator().Bind<LoggingSettings>().FromInstance(_loggingSettings);
    ServiceLocator().Bind<ILogger>().AsSingleton<Logger>(true);
}

} // namespace quendel
