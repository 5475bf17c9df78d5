// Anchors the game library; its sources come from the subsystem folders.
namespace game_library {
int Version() { return 1; }
} // namespace game_library
