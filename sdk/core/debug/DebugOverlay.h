#pragma once

namespace pr {
class RectTransform;
}

namespace quendel {

/// The debug tools' own canvas in the persistent scene (debug builds only): the SDK's opener of
/// the debug panel, the game's console opener and the log collector the console shows.
namespace DebugOverlay {
inline constexpr const char* Name = "QuendelDebugOverlay";
/// Makes the overlay with its openers and collector once per run; nothing in a release build.
void Create();
/// The overlay's canvas (made bare when it does not exist yet).
pr::RectTransform& Canvas();
} // namespace DebugOverlay

} // namespace quendel
