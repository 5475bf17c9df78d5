#pragma once

#include "sdk/core/SdkEvent.h"
#include "sdk/core/notifications/PlatformNotification.h"

#include <memory>

namespace quendel {

class ILogger;

/// The game's face of the notifications: registrations while notifications are allowed, and the
/// schedule, cancel and clear operations of the platform layer with their events.
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    virtual void RegisterChannel(const IChannel& channel) = 0;
    virtual void RegisterNotification(std::shared_ptr<NotificationData> data) = 0;
    virtual void CompleteNotification(const NotificationData& data) = 0;
    virtual void ClearNotifications() = 0;
    virtual void CancelScheduledNotification(const std::string& identifier) = 0;
    virtual void CancelScheduledNotifications() = 0;
    virtual void ScheduleNotifications() = 0;
};

class NotificationPresenter final : public INotificationPresenter {
public:
    /// `platformNotification` and `logger` (may be none) must outlive the presenter.
    explicit NotificationPresenter(PlatformNotification& platformNotification, ILogger* logger = nullptr)
        : _platform(platformNotification), _logger(logger) {}

    SdkEvent<const NotificationData&>& NotificationRegistered() { return _registered; }
    SdkEvent<>& NotificationsCleared() { return _cleared; }
    SdkEvent<>& NotificationsScheduled() { return _scheduled; }

    void RegisterChannel(const IChannel& channel) override { _platform.RegisterChannel(channel); }
    void RegisterNotification(std::shared_ptr<NotificationData> data) override;
    void CompleteNotification(const NotificationData& data) override { _platform.CompleteNotification(data); }
    void ClearNotifications() override;
    void CancelScheduledNotification(const std::string& identifier) override {
        _platform.CancelNotification(identifier);
    }
    void CancelScheduledNotifications() override { _platform.CancelNotifications(); }
    void ScheduleNotifications() override;
    /// Starts the platform's request without waiting for it.
    void RequestNotificationPermission();

private:
    PlatformNotification& _platform;
    ILogger* _logger;
    SdkEvent<const NotificationData&> _registered{"NotificationRegistered handler"};
    SdkEvent<> _cleared{"NotificationsCleared handler"};
    SdkEvent<> _scheduled{"NotificationsScheduled handler"};
};

} // namespace quendel
