#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/RemoteConfigLevelsData.h"
#include "gameplay/scene/WinEffect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace pr {
class AssetStore;
class Engine;
class PointerInput;
} // namespace pr
class GameSceneManager;

/// The game scene wired on an engine as the program runs it: the asset store pumped once per
/// frame, the booster templates, the board meshes and the level factory on the given pointer,
/// and the game scene controller started. The program and the level tool's replay share it.
class PlayableGameScene {
public:
    /// What the scene is made from.
    struct Parts {
        /// The store the level sets' templates are loaded from; pumped in the input phase.
        std::shared_ptr<pr::AssetStore> store;
        std::shared_ptr<LevelsSettings> levelsSettings;
        std::vector<RemoteConfigLevelsData> remoteConfigLevelsData;
        ColorSchemesSettings colorSchemes;
        /// The player's saved level number, read once at initialisation.
        std::function<int()> savedLevelNumber;
        /// The screen's width and height in pixels.
        std::function<pr::Vector2()> screenSize;
        /// Played when a level is won, before the win is reported; none: the win is reported at once.
        pr::Ref<WinEffect> winEffect;
    };

    /// Makes the "GameScene" object in the active scene and starts its initialisation, which
    /// completes on the next frames; `pointer` must outlive the engine's frames.
    static GameSceneManager& Create(pr::Engine& engine, const pr::PointerInput& pointer, Parts parts);
};
