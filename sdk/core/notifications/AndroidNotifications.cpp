/*
 * Turns registered notifications into calls to the local-notifications client. Scheduling computes
 * a fire time in epoch seconds and hands it to `Send`, which stores the returned platform id under
 * the notification's identifier; cancelling looks that id up again. The client may be none, in
 * which case nothing is sent and no id is stored. The base class keeps the registered list and the
 * record of what was already scheduled, which the cancel methods here reset.
 */
#include "sdk/core/notifications/AndroidNotifications.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/notifications/LocalNotificationsClient.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <date/date.h>
#include <fmt/format.h>

namespace quendel {

namespace {
constexpr int kHighImportance = 4;
// None when the environment has no clients, so users of `_client` check it first.
pr::clients::LocalNotificationsClient* EnvironmentClient() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->Notifications() : nullptr;
}
// Rounds down to whole seconds: 10.9 s gives 10, and a time half a second before the epoch gives
// -1.
int64_t UnixSeconds(const pr::DateTime& time) {
    return std::chrono::floor<std::chrono::seconds>(time.Instant()).time_since_epoch().count();
}
std::string LocalText(const pr::DateTime& time) {
    return date::format("%F %T", std::chrono::floor<std::chrono::seconds>(time.Local()));
}
} // namespace

// `_calendar` points into `_ownCalendar`, so `_ownCalendar` must stay declared before it in the
// class.
AndroidNotifications::AndroidNotifications()
    : _ownCalendar(
          std::make_unique<pr::Calendar>(pr::Engine::Current().Clock(), pr::Calendar::DefaultZoneName())),
      _calendar(_ownCalendar.get()), _preferences(SdkEnvironment::Preferences()),
      _client(EnvironmentClient()) {}

// `_ownCalendar` stays empty here; the calendar is borrowed.
AndroidNotifications::AndroidNotifications(const pr::Calendar& calendar, pr::IPreferenceStore& preferences,
                                           pr::clients::LocalNotificationsClient* client)
    : _calendar(&calendar), _preferences(preferences), _client(client) {}

// Defined here because the header only forward-declares `pr::Calendar`, and destroying the unique
// pointer needs the complete type.
AndroidNotifications::~AndroidNotifications() = default;

// The allowed flag starts as true and changes when this finishes, so registrations made while the
// player is still deciding are accepted.
pr::Task<void> AndroidNotifications::RequestNotificationPermission() {
    if (!_client) {
        Quendel::Logger().LogWarning("No local-notifications service: notifications stay off");
        SetNotificationsAllowed(false);
        co_return;
    }
    // The shared pointer keeps the request alive across the waits. Polling has no time limit, and
    // a final status other than `Allowed` turns notifications off.
    std::shared_ptr<pr::clients::PermissionRequest> request = _client->RequestPermission();
    while (request->Status() == pr::clients::PermissionStatus::RequestPending)
        co_await pr::DelayRealtime(PermissionPollSeconds);
    SetNotificationsAllowed(request->Status() == pr::clients::PermissionStatus::Allowed);
}

// Does not check for null or repeats: the presenter filters null, and an object listed twice is
// still sent once, as the base tracks sent objects by address.
void AndroidNotifications::RegisterNotification(std::shared_ptr<NotificationData> data) {
    _scheduledNotifications.push_back(std::move(data));
}

void AndroidNotifications::RegisterChannel(const IChannel& channel) {
    if (_client)
        _client->RegisterChannel(
            {channel.Identifier(), channel.ChannelName(), channel.ChannelDescription(), kHighImportance});
}

// For 9:30:00, a call at 08:00 gives today 09:30 and a call at 15:00 gives tomorrow 09:30. A fire
// time equal to now is kept. Hours may exceed 23: 26 hours gives 02:00 tomorrow.
int64_t AndroidNotifications::InTimeFireTime(int hours, int minutes, int seconds) const {
    const pr::LocalTime midnight = _calendar->Today().Local();
    const pr::Ticks span =
        std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    // The span is added in local time and converted afterwards, so the result is a wall-clock time
    // rather than a count of elapsed hours.
    pr::DateTime fire = _calendar->FromLocal(midnight + span);
    if (fire.Instant() < _calendar->Now().Instant()) {
        // The span's whole days are dropped: tomorrow at its time of day.
        const pr::Ticks timeOfDay = span - std::chrono::floor<date::days>(span);
        fire = _calendar->FromLocal(midnight + date::days(1) + timeOfDay);
    }
    return UnixSeconds(fire);
}

void AndroidNotifications::Send(const NotificationData& data, int64_t fireTime, std::optional<int64_t> repeat,
                                std::string smallIcon) {
    // Returning before the store is touched keeps the rule that a stored id means something was
    // sent.
    if (!_client) return;
    pr::clients::LocalNotification notification{data.GetNotificationTitle(),
                                                data.GetNotificationText(),
                                                std::move(smallIcon),
                                                "large",
                                                fireTime,
                                                repeat};
    // The identifier doubles as the channel, so a channel with the same identifier should be
    // registered first. A repeated send overwrites the stored id.
    const int id = _client->SendNotification(notification, data.Identifier());
    _preferences.SetInt(data.Identifier(), id);
}

void AndroidNotifications::ScheduleInTimeNotification(const NotificationData& data) {
    const int64_t fireTime = InTimeFireTime(data.GetNotificationHours(), data.GetNotificationMinutes(),
                                            data.GetNotificationSeconds());
    // Converted back to local time for the log line; the client receives `fireTime` itself.
    const pr::DateTime local = _calendar->ToLocal(pr::UtcTime(std::chrono::seconds(fireTime)));
    Quendel::Logger().LogInfo(
        fmt::format("Schedule In Time Notification -> {} + {}", data.Identifier(), LocalText(local)));
    const std::string icon = data.GetSmallIcon().empty() ? "small" : data.GetSmallIcon();
    // A cyclic in-time notification repeats every 86400 seconds, one day.
    const std::optional<int64_t> repeat =
        data.IsNotificationCyclic() ? std::optional<int64_t>(24 * 3600) : std::nullopt;
    Send(data, fireTime, repeat, icon);
}

void AndroidNotifications::ScheduleAfterTimeNotification(const NotificationData& data) {
    Quendel::Logger().LogInfo("Schedule Notification AfterTime -> " + data.Identifier());
    // Widened to 64 bits before multiplying. With 45 minutes the notification fires 2700 s from
    // now and, if cyclic, repeats every 2700 s.
    const int64_t minutes = data.GetNotificationMinutes();
    const int64_t fireTime = UnixSeconds(_calendar->Now()) + minutes * 60;
    const std::optional<int64_t> repeat =
        data.IsNotificationCyclic() ? std::optional<int64_t>(minutes * 60) : std::nullopt;
    Send(data, fireTime, repeat, "small");
}

void AndroidNotifications::CancelNotification(const std::string& identifier) {
    // Without a stored id nothing was sent: cancelling id 0 could reach another app's notification.
    if (!_preferences.HasKey(identifier)) return;
    if (_client) _client->CancelNotification(_preferences.GetInt(identifier, 0));
    // The notification stays registered, so the next `ScheduleNotifications` sends it again.
    ForgetScheduled(identifier);
}

void AndroidNotifications::CancelNotifications() {
    if (_client) _client->CancelAllNotifications();
    ForgetScheduled();
}

} // namespace quendel
