#pragma once

#include "foundation/messages/IMessage.h"
#include "foundation/utilities/events/Callback.h"

#include <string>

// Messages about remote configuration and attribution.

/// The game scene asks for the name of the level set to play; the answer comes through the callback.
struct RequestRemoteConfigForLevelsMessage : ISharedMessage {
    Callback<void(std::string levelsSetName)> ApplyConfigValuesCallback;
};

/// Remote values arrived with their A/B test and group.
struct FirebaseRemoteConfigReceivedMessage : ISharedMessage {
    std::string ABTestName;
    std::string ABGroup;
};

/// An attribution deep link was activated.
struct AppsFlyerDeepLinkActivatedMessage : ISharedMessage {
    bool IsFirstInstall = false;
    std::string GroupId;
};
