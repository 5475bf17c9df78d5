#pragma once

#include "foundation/messages/IMessage.h"

#include <cstdint>

// The settings switches and the owners of their settings talk through these.

/// Which setting a switch stands for.
enum class SettingsToggleType : std::int32_t { None = 0, Sound = 1, Vibro = 2 };

/// A switch asks the owner of its setting for the current value.
struct MessageRequestSettingsToggleValue : ISharedMessage {
    SettingsToggleType ToggleType = SettingsToggleType::None;
};

/// The owner of a setting answers with its value.
struct MessageResponseSettingsToggleValue : ISharedMessage {
    SettingsToggleType ToggleType = SettingsToggleType::None;
    bool IsOn = false;
};

/// The player flipped a switch.
struct MessageSettingsToggleValueUpdated : ISharedMessage {
    SettingsToggleType ToggleType = SettingsToggleType::None;
    bool IsOn = false;
};
