#pragma once

#include <filesystem>

namespace pr {

class SceneManager;

/// The program's scenes, registered by explicit calls (no static initialisers).
class AppScenes {
public:
    /// The first scene the program loads.
    static constexpr const char* kFirstScene = "Game";
    /// The level the first scene shows until the game's own level flow starts levels.
    static constexpr const char* kFirstLevel = "levels/level_001.json";

    /// `configRoot` is the folder the game's configuration is read from.
    static void Register(SceneManager& scenes, std::filesystem::path configRoot);
};

} // namespace pr
