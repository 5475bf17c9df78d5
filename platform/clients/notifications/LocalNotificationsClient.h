#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

enum class PermissionStatus { NotRequested, RequestPending, Allowed, Denied, DeniedDontAskAgain, Blocked };
std::string_view PermissionStatusName(PermissionStatus status);

/// A notification channel.
struct NotificationChannel {
    std::string id, name, description;
    int importance = 4;
};

/// One notification to send.
struct LocalNotification {
    std::string title, text, smallIcon, largeIcon;
    /// Seconds since the epoch.
    int64_t fireTime = 0;
    /// Seconds; none for a single notification.
    std::optional<int64_t> repeatInterval;
};

/// A permission request whose status is polled: pending until the answer arrives.
class PermissionRequest {
public:
    PermissionStatus Status() const { return _status; }

private:
    friend class LocalNotificationsClient;
    PermissionStatus _status = PermissionStatus::RequestPending;
};

/// Stand-in for the local-notifications service. Ids grow monotonically and are kept, with the
/// schedule, in <data>/notifications.json. Scenario section "notifications": "permission" (a
/// status name, Allowed by default) and "permissionDelaySeconds".
class LocalNotificationsClient {
public:
    static constexpr const char* kName = "notifications";
    static constexpr const char* kScheduleFile = "notifications.json";

    explicit LocalNotificationsClient(ClientHub& hub);
    ~LocalNotificationsClient();

    void RegisterChannel(const NotificationChannel& channel);
    /// The notification's id.
    int SendNotification(const LocalNotification& notification, const std::string& channelId);
    void CancelNotification(int id);
    void CancelAllNotifications();
    std::shared_ptr<PermissionRequest> RequestPermission();

    struct Scheduled {
        int id;
        std::string channelId;
        LocalNotification notification;
    };
    std::vector<Scheduled> ScheduledNotifications() const { return _scheduled; }

private:
    void Load();
    void Save() const;

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    int _lastId = 0;
    std::vector<Scheduled> _scheduled;
};

} // namespace pr::clients
