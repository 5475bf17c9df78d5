/*
 * Passes the game's requests to the platform layer and raises the matching event after the layer
 * has acted.
 */
#include "sdk/core/notifications/NotificationPresenter.h"

#include "platform/tasks/Flows.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

void NotificationPresenter::RegisterNotification(std::shared_ptr<NotificationData> data) {
    if (!_platform.IsNotificationsAllowed() || !data) return;
    // Taken before the move empties `data`. The log and the event rely on the platform layer
    // keeping the object alive.
    const NotificationData& registered = *data;
    _platform.RegisterNotification(std::move(data));
    if (_logger) _logger->LogInfo("Notification Enabled -> " + registered.Identifier());
    _registered.Invoke(registered);
}

void NotificationPresenter::ClearNotifications() {
    _platform.ClearNotifications();
    _cleared.Invoke();
}

void NotificationPresenter::ScheduleNotifications() {
    _platform.ScheduleNotifications();
    _scheduled.Invoke();
}

void NotificationPresenter::RequestNotificationPermission() {
    pr::Forget(_platform.RequestNotificationPermission());
}

} // namespace quendel
