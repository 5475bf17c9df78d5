/*
 * Answers a level-set request on the spot through the callback the message carries, and ignores a
 * request without one. The handler stays registered from construction to destruction.
 */
#include "economy/remoteconfig/RemoteConfigController.h"

#include "foundation/messages/MessageExt.h"

RemoteConfigController::RemoteConfigController() {
    MessageExt::RegisterHandler<RequestRemoteConfigForLevelsMessage>(*this);
}

RemoteConfigController::~RemoteConfigController() {
    MessageExt::UnRegisterHandler<RequestRemoteConfigForLevelsMessage>(*this);
}

void RemoteConfigController::Handle(RequestRemoteConfigForLevelsMessage& message) {
    if (message.ApplyConfigValuesCallback) message.ApplyConfigValuesCallback(GetLevelSetName());
}
