/*
 * Describes a notification as an identifier plus three parts: message, spawn time and channel.
 * Each part is an interface with a simple value implementation, and `NotificationData` forwards
 * its getters to them, so the platform layer reads everything from one object. The concrete
 * classes have no setters, so their values stay as constructed.
 */
#pragma once

#include <memory>
#include <string>

namespace quendel {

/// A notification channel.
class IChannel {
public:
    virtual ~IChannel() = default;
    virtual const std::string& Identifier() const = 0;
    virtual const std::string& ChannelName() const = 0;
    virtual const std::string& ChannelDescription() const = 0;
    virtual const std::string& SmallIcon() const = 0;
};
// Keeps its own copies of the strings. The getters return references into the object, which must
// not be used after it is gone.
class Channel final : public IChannel {
public:
    Channel(std::string identifier, std::string channelName, std::string channelDescription,
            std::string smallIcon)
        : _identifier(std::move(identifier)), _channelName(std::move(channelName)),
          _channelDescription(std::move(channelDescription)), _smallIcon(std::move(smallIcon)) {}
    const std::string& Identifier() const override { return _identifier; }
    const std::string& ChannelName() const override { return _channelName; }
    const std::string& ChannelDescription() const override { return _channelDescription; }
    const std::string& SmallIcon() const override { return _smallIcon; }

private:
    std::string _identifier, _channelName, _channelDescription, _smallIcon;
};

/// A notification's title and text.
class IMessage {
public:
    virtual ~IMessage() = default;
    virtual const std::string& NotificationTitle() const = 0;
    virtual const std::string& NotificationText() const = 0;
};
class Message final : public IMessage {
public:
    Message(std::string notificationTitle, std::string notificationText)
        : _title(std::move(notificationTitle)), _text(std::move(notificationText)) {}
    const std::string& NotificationTitle() const override { return _title; }
    const std::string& NotificationText() const override { return _text; }

private:
    std::string _title, _text;
};

/// When a notification fires: at a time of day (in time), or after a delay; optionally repeating.
class ISpawnTime {
public:
    // Implementations are held through pointers to the interface, hence the virtual destructor.
    virtual ~ISpawnTime() = default;
    virtual int Hours() const = 0;
    virtual int Minutes() const = 0;
    virtual int Seconds() const = 0;
    virtual bool IsCyclic() const = 0;
    virtual bool IsInTime() const = 0;
};
// The same three numbers mean a time of day or a delay, depending on `IsInTime`.
class SpawnTime final : public ISpawnTime {
public:
    // Values are stored without a range check. With both defaults the notification fires once,
    // after a delay; `SpawnTime(9, 30, 0, true, true)` fires daily at 09:30 local time.
    SpawnTime(int hours, int minutes, int seconds, bool isCyclic = false, bool isInTime = false)
        : _hours(hours), _minutes(minutes), _seconds(seconds), _isCyclic(isCyclic), _isInTime(isInTime) {}
    int Hours() const override { return _hours; }
    int Minutes() const override { return _minutes; }
    int Seconds() const override { return _seconds; }
    bool IsCyclic() const override { return _isCyclic; }
    bool IsInTime() const override { return _isInTime; }

private:
    int _hours, _minutes, _seconds;
    bool _isCyclic, _isInTime;
};

/// One notification of the game: its identifier is also its channel and the key of its platform id.
class NotificationData {
public:
    // Throws `std::invalid_argument` when a part is null. The parts are shared, so one channel or
    // message can serve several notifications.
    NotificationData(std::string identifier, std::shared_ptr<IMessage> message,
                     std::shared_ptr<ISpawnTime> spawnTime, std::shared_ptr<IChannel> channel);

    const std::string& Identifier() const { return _identifier; }
    // The reference belongs to the message, not to this object; the same holds for the channel
    // getters below.
    const std::string& GetNotificationTitle() const { return _message->NotificationTitle(); }
    const std::string& GetNotificationText() const { return _message->NotificationText(); }
    int GetNotificationHours() const { return _spawnTime->Hours(); }
    int GetNotificationMinutes() const { return _spawnTime->Minutes(); }
    int GetNotificationSeconds() const { return _spawnTime->Seconds(); }
    bool IsNotificationCyclic() const { return _spawnTime->IsCyclic(); }
    // Decides which of the two scheduling methods `ScheduleNotifications` calls.
    bool IsNotificationInTime() const { return _spawnTime->IsInTime(); }
    const std::string& GetChannelName() const { return _channel->ChannelName(); }
    const std::string& GetChannelDescription() const { return _channel->ChannelDescription(); }
    const std::string& GetSmallIcon() const { return _channel->SmallIcon(); }

private:
    // Scheduled entries are matched by this value when they are cancelled, so notifications
    // sharing it are forgotten together.
    std::string _identifier;
    std::shared_ptr<IMessage> _message;
    std::shared_ptr<ISpawnTime> _spawnTime;
    std::shared_ptr<IChannel> _channel;
};

} // namespace quendel
