#pragma once

#include "foundation/messages/IMessage.h"

/// The meta-locations screen was entered.
struct MessageMetaLocationsEnter : IMessage {};

/// The meta-locations screen was left.
struct MessageMetaLocationsExit : IMessage {};
