#pragma once

#include "foundation/messages/IMessage.h"

#include <cstdint>
#include <string>

// Messages about using, locking, unlocking and counting boosters.

/// The acting booster of a level; defined by the game scene.
class IGameBooster;

/// A second tap on the highlighted booster entry cancelled the activation.
struct MessageBoosterUIActivationCanceled : IMessage {
    std::string BoosterID;
};

/// The booster overlay asks the level to activate a booster.
struct MessageBoosterUIScreenActivate : IMessage {
    std::string BoosterId;
};

/// A booster overlay is on screen.
struct MessageBoosterUIScreenShown : IMessage {};

/// A booster's activation started; the booster is owned by the level and outlives the dispatch.
struct MessageLevelBoosterActivationStarted : IMessage {
    IGameBooster* Booster = nullptr;
};

/// A booster's activation is complete; the booster is owned by the level and outlives the dispatch.
struct MessageLevelBoosterActivationComplete : IMessage {
    IGameBooster* Booster = nullptr;
};

/// Locks or unlocks a booster's button while it acts.
struct MessageGameLockBooster : ISharedMessage {
    std::string BoosterId;
    bool IsLocked = false;
};

/// Asks for a booster to be used.
struct MessageUseBoosterRequest : ISharedMessage {
    std::string BoosterId;
};

/// A booster was used (or not).
struct MessageUseBoosterResponse : ISharedMessage {
    std::string BoosterId;
    bool IsUsed = true;
};

/// A booster was introduced and granted.
struct MessageBoosterUnlocked : ISharedMessage {
    std::string BoosterId;
};

/// The level says a booster may now be introduced.
struct MessageBoosterIsAvailableOnLevel : ISharedMessage {
    std::string BoosterId;
};

/// A booster's stock changed (also sent when it was set to the same count).
struct MessageBoosterCountUpdated : ISharedMessage {
    std::string BoosterId;
    std::int32_t Count = 0;
};
