/*
 * Schedules registered notifications once each, remembering by address which were already sent.
 */
#include "sdk/core/notifications/PlatformNotification.h"

#include <algorithm>

namespace quendel {

void PlatformNotification::ScheduleNotifications() {
    for (const std::shared_ptr<NotificationData>& data : _scheduledNotifications) {
        // `insert` reports false for an address already present, so a second schedule skips it.
        if (!_sent.insert(data.get()).second) continue;
        if (data->IsNotificationInTime())
            ScheduleInTimeNotification(*data);
        else
            ScheduleAfterTimeNotification(*data);
    }
}

void PlatformNotification::ClearNotifications() {
    _scheduledNotifications.clear();
    _sent.clear();
}

void PlatformNotification::ForgetScheduled(const std::string& identifier) {
    std::erase_if(_sent, [&](const NotificationData* data) { return data->Identifier() == identifier; });
}

void PlatformNotification::CompleteNotification(const NotificationData& data) {
    // `_sent` holds bare pointers that `ForgetScheduled` dereferences, so an entry leaves it
    // before the list may free the object.
    _sent.erase(&data);
    std::erase_if(_scheduledNotifications, [&](const auto& entry) { return entry.get() == &data; });
}

} // namespace quendel
