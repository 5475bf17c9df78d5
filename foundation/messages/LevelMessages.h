#pragma once

#include "foundation/messages/IMessage.h"

#include <any>
#include <cstdint>
#include <string>

// Messages between the economy flows and the game scene about one level.

/// Asks the game scene to load (or restart) a level.
struct MessageRequestGameLevelLoad : IMessage {
    std::int32_t LevelNumber = 0;
};

/// The level has loaded; carries the level's context for the game screen, unopened.
struct MessageGameLevelLoadCompleted : IMessage {
    std::any UIContextGameScreen;
};

/// Asks the game scene to restart the current level.
struct MessageRequestGameLevelRestart : IMessage {};

/// The level has restarted; carries the new level context.
struct MessageGameLevelRestartCompleted : IMessage {
    std::any UIContextGameScreen;
};

/// Asks the game scene to unload the current level.
struct MessageRequestGameLevelUnLoad : IMessage {};

/// The level is won.
struct MessageGameLevelWin : IMessage {};

/// Pauses or resumes the running level.
struct MessageGameLevelPause : IMessage {
    bool IsPaused = false;
};

/// The player made the first action on a level.
struct MessageGamePerformedFirstActionOnLevel : IMessage {};

/// The level is lost.
struct MessageGameLevelLose : ISharedMessage {
    std::string LoseReasonId;
};

/// The player pays to keep playing a lost level.
struct MessageGameKeepPlaying : ISharedMessage {
    std::int32_t LevelNumber = 0;
    std::string LoseReasonId;
};
