#pragma once

#include "platform/tasks/Task.h"
#include "sdk/core/notifications/NotificationData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quendel {

/// The base of a platform's notification layer: the registered notifications and how they are
/// scheduled. A notification already scheduled is not sent again until notifications were cancelled
/// (the game cancels them when it regains focus), so two schedules in a row do not duplicate it.
class PlatformNotification {
public:
    virtual ~PlatformNotification() = default;

    virtual pr::Task<void> RequestNotificationPermission() = 0;
    virtual void RegisterNotification(std::shared_ptr<NotificationData> data) = 0;
    virtual void RegisterChannel(const IChannel& channel) = 0;
    virtual void ScheduleNotifications();
    virtual void ScheduleAfterTimeNotification(const NotificationData& data) = 0;
    virtual void ScheduleInTimeNotification(const NotificationData& data) = 0;
    virtual void CancelNotification(const std::string& identifier) = 0;
    virtual void ClearNotifications();
    virtual void CompleteNotification(const NotificationData& data);
    virtual void CancelNotifications() = 0;

    bool IsNotificationsAllowed() const { return _isNotificationsAllowed; }
    const std::vector<std::shared_ptr<NotificationData>>& ScheduledNotifications() const {
        return _scheduledNotifications;
    }

protected:
    void SetNotificationsAllowed(bool allowed) { _isNotificationsAllowed = allowed; }
    /// Forgets what was scheduled, after the platform's notifications were cancelled.
    void ForgetScheduled() { _sent.clear(); }
    /// The same for the notifications of one identifier.
    void ForgetScheduled(const std::string& identifier);

    std::vector<std::shared_ptr<NotificationData>> _scheduledNotifications;

private:
    bool _isNotificationsAllowed = true;
    std::set<const NotificationData*> _sent;
};

} // namespace quendel
