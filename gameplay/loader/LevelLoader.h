#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/loader/ILevelObjectFactory.h"
#include "gameplay/loader/LevelsSettings.h"
#include "gameplay/loader/RemoteConfigLevelsData.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IGameBooster;

/// Turns a level number into a level object on the field. It keeps the current level's template
/// loaded for restarts and loads the next level's template while the current one is played, so at
/// most two templates are held. A named level set can replace the authored one.
class LevelLoader {
public:
    /// The longest a load waits for a template from the asset store before it gives up.
    static constexpr int64_t TemplateLoadBoundMilliseconds = 10000;

    LevelLoader(std::shared_ptr<LevelsSettings> settings,
                std::vector<RemoteConfigLevelsData> remoteConfigLevels, ILevelObjectFactory& levelObjects);
    ~LevelLoader();
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    /// The level on the field, or none.
    LevelManager* CurrentLevel() const;
    /// The number of the level loaded last; -1 before the first load and after a failed one.
    int LevelNumber() const { return _levelNumber; }
    const LevelsSettings& Settings() const { return *_settings; }
    /// The template of the level on the field as read, or none.
    const LevelTemplate* CurrentTemplate() const { return _currentTemplate ? &*_currentTemplate : nullptr; }

    /// The template of the zero-based level index (level number - 1), or none when the set has none.
    pr::AssetReference* GetLevelTemplate(int index) const;
    /// Makes the level's template the one the next load takes, starting its load when none was
    /// started; completes when it is loaded (or failed, or the bound passed).
    pr::Task<void> PreloadLevel(int levelNumber);
    /// The level on the field and initialised, or none when its template could not be loaded or
    /// built (the reason is logged). The number loaded last restarts from its kept template.
    pr::Task<LevelManager*> LoadLevel(int levelNumber);
    /// Replaces the level on the field with a new one made from `reference` once it is loaded; the
    /// new level is not initialised.
    pr::Task<LevelManager*> LoadLevel(pr::AssetReference* reference);
    /// A fresh level object from the kept template, initialised with the same number, at once; none
    /// when no template is kept.
    LevelManager* Restart();
    /// Removes the level object; with `killReference` also releases its template.
    void DestroyCurrentLevel(bool killReference);
    void Tick(float deltaTime);
    /// Plays the first named set whose id equals `setName` ignoring case; no match changes nothing.
    void UpdateLevelsSetFromConfig(const std::string& setName);

    /// Relayed unchanged from the current level.
    Event<bool, const std::string&> OnLevelFinished;
    Event<IGameBooster&> OnBoosterActivationStarted;
    Event<IGameBooster&> OnBoosterActivationComplete;
    Event<IGameBooster&> OnBoosterComplete;

private:
    /// The synchronous half of a preload: the reference chosen and its load started.
    pr::AssetReference* StartPreload(int levelNumber);
    static pr::Task<bool> WaitForTemplate(pr::AssetReference* reference);
    /// Reads the loaded template of the current reference; false (logged) when it is refused.
    bool ReadCurrentTemplate();
    LevelManager* CreateLevelObject();
    void ForgetCurrentTemplate();
    void Subscribe(LevelManager& level);
    void Unsubscribe(LevelManager& level);

    void RelayLevelFinished(bool isWin, const std::string& reason) { OnLevelFinished.Invoke(isWin, reason); }
    void RelayBoosterActivationStarted(IGameBooster& booster) { OnBoosterActivationStarted.Invoke(booster); }
    void RelayBoosterActivationComplete(IGameBooster& booster) {
        OnBoosterActivationComplete.Invoke(booster);
    }
    void RelayBoosterComplete(IGameBooster& booster) { OnBoosterComplete.Invoke(booster); }

    std::shared_ptr<LevelsSettings> _settings;
    pr::Ref<LevelManager> _currentLevel;
    /// Points into one of the sets below, which the loader keeps alive.
    pr::AssetReference* _currentLevelReference = nullptr;
    int _levelNumber = -1;
    std::vector<RemoteConfigLevelsData> _remoteConfigLevels;
    pr::AssetReference* _preloadedLevel = nullptr;

    /// The set given at creation, kept so its references stay valid after a switch.
    std::shared_ptr<LevelsSettings> _authoredSettings;
    ILevelObjectFactory& _levelObjects;
    /// The current template as read, kept with its reference for restarts.
    std::optional<LevelTemplate> _currentTemplate;
};
