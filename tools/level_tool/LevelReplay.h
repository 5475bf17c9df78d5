#pragma once

#include "gameplay/autoplay/SolutionOutcome.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/input/PointerInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"

#include <filesystem>
#include <functional>
#include <string>

class GameSceneManager;
struct LevelTemplate;

/// A level file played on a headless engine on the manual clock, through the game's own road:
/// the game scene loads the file as the only level of a level set, and the solution player drags
/// the pins with the injected pointer.
class LevelReplay {
public:
    /// The size a camera assumes without a render system, the program's window size.
    static constexpr pr::Vector2 ScreenSize{540, 960};

    LevelReplay();
    ~LevelReplay();
    LevelReplay(const LevelReplay&) = delete;
    LevelReplay& operator=(const LevelReplay&) = delete;

    /// The outcome of the file's solution; a file the game cannot load is stuck with the reason.
    static SolutionOutcome Play(const std::filesystem::path& file, const ColorSchemesSettings& colorSchemes);

    /// Loads the file as level 1 (once per replay); the level on the field, or null with the
    /// reason in `error`.
    LevelManager* Load(const std::filesystem::path& file, const ColorSchemesSettings& colorSchemes,
                       std::string& error);
    /// The loaded level's template as the game read it, or null.
    const LevelTemplate* Template() const;
    /// Plays the loaded level's solution.
    SolutionOutcome PlayLoaded();
    /// Frames until `condition` holds; false when `seconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

private:
    // The pointer first: the level's input and the player hold it until the engine shuts down.
    pr::PointerInput _pointer;
    pr::ManualClock _clock;
    pr::ManualPacer _pacer{_clock};
    pr::Engine _engine{_clock, _pacer};
    /// Made by the replay's engine, which owns it.
    GameSceneManager* _scene = nullptr;
    pr::Ref<LevelManager> _level;
};
