/*
 * Builds a notification from its parts and refuses one that is incomplete.
 */
#include "sdk/core/notifications/NotificationData.h"

#include <stdexcept>

namespace quendel {

NotificationData::NotificationData(std::string identifier, std::shared_ptr<IMessage> message,
                                   std::shared_ptr<ISpawnTime> spawnTime, std::shared_ptr<IChannel> channel)
    : _identifier(std::move(identifier)), _message(std::move(message)), _spawnTime(std::move(spawnTime)),
      _channel(std::move(channel)) {
    // Tests the members, as the parameters are already moved from. The getters dereference these
    // pointers unchecked, so none may be null.
    if (!_message || !_spawnTime || !_channel)
        throw std::invalid_argument("a notification needs its message, spawn time and channel");
}

} // namespace quendel
