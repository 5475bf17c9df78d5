#pragma once

namespace pr {

class SceneManager;

/// The program's scenes, registered by explicit calls (no static initialisers).
class AppScenes {
public:
    /// The first scene the program loads.
    static constexpr const char* kFirstScene = "Game";

    static void Register(SceneManager& scenes);
};

} // namespace pr
