/*
 * Takes a level number through four steps: find the template reference in the level set, wait for
 * its asset, parse the text, and have the factory build the object. The current reference and the
 * parsed template outlive the level object, so a restart neither loads nor parses. The current and
 * the preloaded reference can be the same pointer, so code that releases one compares it with the
 * other or forgets both. While a level is on the field its events are passed on through the
 * loader's own.
 */
#include "gameplay/loader/LevelLoader.h"

#include "foundation/utilities/log/QDLog.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/loader/LevelNumbers.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

// A null set becomes an empty one, so `_settings` can be dereferenced everywhere.
// `_authoredSettings` copies the member, not the moved-from parameter, and so must stay declared
// after it.
LevelLoader::LevelLoader(std::shared_ptr<LevelsSettings> settings,
                         std::vector<RemoteConfigLevelsData> remoteConfigLevels,
                         ILevelObjectFactory& levelObjects)
    : _settings(settings ? std::move(settings) : std::make_shared<LevelsSettings>()),
      _remoteConfigLevels(std::move(remoteConfigLevels)), _authoredSettings(_settings),
      _levelObjects(levelObjects) {}

LevelLoader::~LevelLoader() {
    // The level object goes with its scene; it must not call back into a loader that is gone.
    if (LevelManager* level = _currentLevel.Get()) Unsubscribe(*level);
}

LevelManager* LevelLoader::CurrentLevel() const { return _currentLevel.Get(); }

// Index 0 is level 1. The pointer leads into an entry of the set in play, so after a switch of
// sets the same number can give a different pointer, which is how `LoadLevel` notices an outdated
// preload.
pr::AssetReference* LevelLoader::GetLevelTemplate(int index) const {
    LevelsParams* entry = index < 0 ? nullptr : _settings->GetLevelParams(index + 1);
    return entry ? &entry->Level : nullptr;
}

pr::AssetReference* LevelLoader::StartPreload(int levelNumber) {
    pr::AssetReference* reference = GetLevelTemplate(levelNumber - 1);
    // A template preloaded for another level is let go, unless the current level still uses it.
    if (_preloadedLevel && _preloadedLevel != reference && _preloadedLevel != _currentLevelReference)
        _preloadedLevel->Release();
    // Assigned even when null, so that a reference released just above is not kept as the
    // preloaded one.
    _preloadedLevel = reference;
    if (!reference) {
        QDLog::LogErrorFormat("LevelLoader: level {} has no template in the level set", levelNumber);
        return nullptr;
    }
    // A load already started is left to run, so preloading the same level twice requests it once.
    if (!reference->IsLoadStarted() && !reference->LoadAsync())
        QDLog::LogErrorFormat("LevelLoader: the template \"{}\" cannot be loaded: the asset store is gone",
                              reference->Key());
    return reference;
}

pr::Task<void> LevelLoader::PreloadLevel(int levelNumber) {
    pr::AssetReference* reference = StartPreload(levelNumber);
    if (reference) co_await WaitForTemplate(reference);
}

pr::Task<bool> LevelLoader::WaitForTemplate(pr::AssetReference* reference) {
    // Without a started load there is nothing to wait for, so this fails at once instead of using
    // up the whole bound.
    if (!reference->IsLoadStarted()) co_return false;
    const bool isDone =
        co_await pr::WaitUntil([reference] { return reference->IsDone(); }, TemplateLoadBoundMilliseconds);
    if (!isDone)
        QDLog::LogErrorFormat("LevelLoader: the template \"{}\" did not load within {} ms", reference->Key(),
                              TemplateLoadBoundMilliseconds);
    // True means the load has ended, not that it succeeded; `ReadCurrentTemplate` tells a failed
    // load by its missing asset.
    co_return isDone;
}

pr::Task<LevelManager*> LevelLoader::LoadLevel(int levelNumber) {
    // The number and its reference are checked before anything is torn down, so a refused request
    // leaves the current level on the field.
    if (!LevelNumbers::Contains(levelNumber)) {
        QDLog::LogErrorFormat("LevelLoader: {} is not a level number (from {} to {})", levelNumber,
                              LevelNumbers::First, LevelNumbers::Last);
        co_return nullptr;
    }
    if (levelNumber == _levelNumber && _levelNumber > 0) co_return Restart();
    pr::AssetReference* reference = GetLevelTemplate(levelNumber - 1);
    if (!reference) {
        QDLog::LogErrorFormat("LevelLoader: level {} has no template in the level set", levelNumber);
        co_return nullptr;
    }
    // A preload made for another level (or from another set) is not what this level plays. The
    // wait for the template is the load's own, below.
    if (_preloadedLevel != reference || !reference->IsLoadStarted()) StartPreload(levelNumber);
    // The reference is the preloaded one by now, so removing the old level inside this call does
    // not release it, even when both levels share it.
    LevelManager* level = co_await LoadLevel(reference);
    if (!level) co_return nullptr;
    // Set only on success; on failure `ForgetCurrentTemplate` has already put it back to -1.
    _levelNumber = levelNumber;
    level->Initialize(levelNumber);
    // Not awaited, so the level is returned while its successor loads. `_preloadedLevel` still
    // holds the current level's reference here, and `StartPreload` spares it because it equals
    // `_currentLevelReference`.
    StartPreload(LevelNumbers::Next(levelNumber));
    co_return level;
}

pr::Task<LevelManager*> LevelLoader::LoadLevel(pr::AssetReference* reference) {
    DestroyCurrentLevel(true);
    _currentLevelReference = reference;
    _currentTemplate.reset();
    // The order matters: the asset is looked at only once the wait has reported the load as ended.
    if (!co_await WaitForTemplate(reference) || !ReadCurrentTemplate()) {
        ForgetCurrentTemplate();
        co_return nullptr;
    }
    LevelManager* level = CreateLevelObject();
    if (!level) ForgetCurrentTemplate();
    co_return level;
}

// Needs `_currentLevelReference` set. `_currentTemplate` is filled only when parsing succeeds; a
// missing asset and refused text are logged differently.
bool LevelLoader::ReadCurrentTemplate() {
    const pr::TextAsset* asset = _currentLevelReference->Asset();
    if (!asset) {
        QDLog::LogErrorFormat("LevelLoader: the template \"{}\" could not be loaded: {}",
                              _currentLevelReference->Key(), _currentLevelReference->Error());
        return false;
    }
    DataResult<LevelTemplate> read =
        LevelTemplateFile::Parse(asset->text, asset->name, _levelObjects.Figures());
    if (!read) {
        QDLog::LogErrorFormat("LevelLoader: the template \"{}\" is not a valid level", asset->name);
        DataErrorLog::LogRefusal(read.Errors);
        return false;
    }
    _currentTemplate = std::move(*read.Value);
    return true;
}

// Shared by first loads and restarts, and needs both the current reference and the parsed
// template. The level comes back subscribed but not initialised, which is left to the caller.
LevelManager* LevelLoader::CreateLevelObject() {
    const std::string& name = _currentLevelReference->Key();
    pr::GameObject* root = _levelObjects.CreateLevelObject(*_currentTemplate, name);
    if (!root) {
        QDLog::LogErrorFormat("LevelLoader: the level \"{}\" could not be built", name);
        return nullptr;
    }
    LevelManager* level = root->GetComponent<LevelManager>();
    // Without a controller nothing could drive the object or reach it later for removal, so it is
    // destroyed here.
    if (!level) {
        QDLog::LogErrorFormat("LevelLoader: the level \"{}\" has no level controller", name);
        root->Destroy();
        return nullptr;
    }
    _currentLevel = level;
    Subscribe(*level);
    return level;
}

// The clean-up after a failed load. With the number back at -1, asking for the same level again
// goes through a full load instead of `Restart`.
void LevelLoader::ForgetCurrentTemplate() {
    if (_currentLevelReference) _currentLevelReference->Release();
    // The reference was just released, so it must not pass for a ready preload either.
    if (_preloadedLevel == _currentLevelReference) _preloadedLevel = nullptr;
    _currentLevelReference = nullptr;
    _currentTemplate.reset();
    _levelNumber = -1;
}

// Passing false keeps the reference and the parsed template, which the new object is built from
// within the same call.
LevelManager* LevelLoader::Restart() {
    DestroyCurrentLevel(false);
    if (!_currentTemplate) {
        QDLog::LogError("LevelLoader: there is no level to restart");
        return nullptr;
    }
    LevelManager* level = CreateLevelObject();
    if (level) level->Initialize(_levelNumber);
    return level;
}

void LevelLoader::DestroyCurrentLevel(bool killReference) {
    if (LevelManager* level = _currentLevel.Get()) {
        Unsubscribe(*level);
        // Destroying waits for the end of the frame; until then the old board must neither take
        // input nor show, as its successor may already be on the field.
        pr::GameObject& root = level->GetGameObject();
        root.SetActive(false);
        root.Destroy();
    }
    // The old object lives until the end of the frame, but `CurrentLevel` answers none from here
    // on.
    _currentLevel.Reset();
    if (killReference && _currentLevelReference) {
        // When the next level uses the same template (a main list of one entry), it stays loaded.
        if (_preloadedLevel != _currentLevelReference) _currentLevelReference->Release();
        _currentLevelReference = nullptr;
        _currentTemplate.reset();
    }
}

void LevelLoader::Tick(float deltaTime) {
    if (LevelManager* level = _currentLevel.Get()) level->Tick(deltaTime);
}

// Only later lookups change: the level on the field and the preloaded reference stay as they are.
// Their pointers remain valid because the replaced set is still held by `_remoteConfigLevels` or
// `_authoredSettings`.
void LevelLoader::UpdateLevelsSetFromConfig(const std::string& setName) {
    if (std::shared_ptr<LevelsSettings> named = FindNamedLevelsSettings(_remoteConfigLevels, setName))
        _settings = std::move(named);
}

void LevelLoader::Subscribe(LevelManager& level) {
    level.OnLevelFinished.Add({this, &LevelLoader::RelayLevelFinished});
    level.OnBoosterActivationStarted.Add({this, &LevelLoader::RelayBoosterActivationStarted});
    level.OnBoosterActivationComplete.Add({this, &LevelLoader::RelayBoosterActivationComplete});
    level.OnBoosterComplete.Add({this, &LevelLoader::RelayBoosterComplete});
}

// Each object and method pair must match one added in `Subscribe`, so the two lists have to change
// together.
void LevelLoader::Unsubscribe(LevelManager& level) {
    level.OnLevelFinished.Remove({this, &LevelLoader::RelayLevelFinished});
    level.OnBoosterActivationStarted.Remove({this, &LevelLoader::RelayBoosterActivationStarted});
    level.OnBoosterActivationComplete.Remove({this, &LevelLoader::RelayBoosterActivationComplete});
    level.OnBoosterComplete.Remove({this, &LevelLoader::RelayBoosterComplete});
}
