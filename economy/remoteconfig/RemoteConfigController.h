#pragma once

#include "economy/remoteconfig/AppsFlyerDeepLinkProvider.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/RemoteConfigMessages.h"

#include <string>

/// The game's configuration controller: it answers the puzzle's request for the level set to play
/// and, once the economy has loaded, overrides the economy values of the current configuration.
/// Its provider is always the built-in one.
class RemoteConfigController final : public IMessageHandler<RequestRemoteConfigForLevelsMessage> {
public:
    /// Registers for the level-set request.
    RemoteConfigController();
    ~RemoteConfigController() override;
    RemoteConfigController(const RemoteConfigController&) = delete;
    RemoteConfigController& operator=(const RemoteConfigController&) = delete;

    std::string GetLevelSetName() const { return _provider.GetLevelSetName(); }
    /// Once per start, after the economy services loaded and before the first screen.
    void ProcessEconomicsAppReady() { _provider.Model().UpdateGameConfigs(); }

    void Handle(RequestRemoteConfigForLevelsMessage& message) override;

private:
    AppsFlyerDeepLinkProvider _provider;
};
