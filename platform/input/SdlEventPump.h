#pragma once

namespace pr {

class PointerInput;

/// Moves what SDL queued since the last frame (mouse, window close and focus, Ctrl+Q) into a
/// `PointerInput`, with mouse positions turned into pixels from the lower-left of the window.
namespace SdlEventPump {
void Pump(PointerInput& input);
} // namespace SdlEventPump

} // namespace pr
