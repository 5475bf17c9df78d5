#pragma once

#include "sdk/core/notifications/PlatformNotification.h"

namespace pr {
class Calendar;
class IPreferenceStore;
} // namespace pr
namespace pr::clients {
class LocalNotificationsClient;
}

namespace quendel {

/// The notification layer over the local-notifications service (its stand-in on the desktop):
/// channels of high importance, fire times in the device's local time, and the platform id of the
/// notification last sent under each identifier kept in the device store.
class AndroidNotifications final : public PlatformNotification {
public:
    static constexpr double PermissionPollSeconds = 0.1;

    /// The service and store of the SDK's environment and a calendar in this machine's zone.
    AndroidNotifications();
    /// `calendar` (the local time) and `preferences` must outlive the layer; `client` may be none.
    AndroidNotifications(const pr::Calendar& calendar, pr::IPreferenceStore& preferences,
                         pr::clients::LocalNotificationsClient* client);
    ~AndroidNotifications() override;

    pr::Task<void> RequestNotificationPermission() override;
    void RegisterNotification(std::shared_ptr<NotificationData> data) override;
    void RegisterChannel(const IChannel& channel) override;
    void ScheduleAfterTimeNotification(const NotificationData& data) override;
    void ScheduleInTimeNotification(const NotificationData& data) override;
    /// An identifier that was never sent cancels nothing.
    void CancelNotification(const std::string& identifier) override;
    void CancelNotifications() override;

    /// The local fire time of an in-time notification: today at the span after midnight, or, when
    /// that has passed, tomorrow at the span's time of day. Seconds since the epoch.
    int64_t InTimeFireTime(int hours, int minutes, int seconds) const;

private:
    static pr::Task<void> PollPermission(AndroidNotifications* self, std::shared_ptr<void> request);
    void Send(const NotificationData& data, int64_t fireTime, std::optional<int64_t> repeat,
              std::string smallIcon);

    std::unique_ptr<pr::Calendar> _ownCalendar;
    const pr::Calendar* _calendar;
    pr::IPreferenceStore& _preferences;
    pr::clients::LocalNotificationsClient* _client;
};

} // namespace quendel
