#pragma once

#include "platform/scene/Component.h"

namespace pr {

/// Clips what lies below it to its rectangle, for drawing and for pointer hits (scroll views).
class RectMask : public Component {};

} // namespace pr
