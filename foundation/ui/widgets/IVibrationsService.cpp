/*
 * Looks the haptics service up at every call, so a place id goes to whichever service is
 * registered at that moment, and a missing one costs only a warning.
 */
#include "foundation/ui/widgets/IVibrationsService.h"

#include "foundation/app/ServiceLocator.h"
#include "foundation/utilities/log/QDLog.h"

void PlayVibration(const std::string& placeId) {
    if (!IsServiceRegistered<IVibrationsService>()) {
        QDLog::LogWarning("No haptics service is registered; \"" + placeId + "\" is not played");
        return;
    }
    if (IVibrationsService* vibrations = ResolveService<IVibrationsService>()) vibrations->Play(placeId);
}
