/*
 * Loads scenes through registered builders, tracks the active one and takes scenes down again. A
 * load builds at once, while an unload only marks the scene; EndOfFrame then flushes queued
 * destroys, destroys the marked scenes' roots and finishes their operations. The lifecycle member
 * makes the component calls for both paths. Objects moved to the persistent scene sit outside the
 * scene list, so unloads pass them by until UnloadAll.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/ConstructionScope.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace pr {

namespace {
SceneManager* g_current = nullptr;

/// An operation that is over before it began, with the reason in the log.
SceneOperation Refused(const std::string& reason) {
    Log::Error(reason);
    SceneOperation refused;
    refused.Finish(true);
    return refused;
}

// Returns true as soon as a visit asks to stop. An inactive object closes off its whole subtree,
// as nothing below it can be active in the hierarchy.
bool VisitSubtree(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    if (!object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (VisitSubtree(object.GetChild(i), visit)) return true;
    return false;
}
} // namespace

SceneManager::SceneManager() : _templates(_lifecycle) {
    // A constructor that throws is not followed by the destructor, so the existing manager stays
    // current.
    if (g_current) throw std::logic_error("a scene manager already exists");
    g_current = this;
}

SceneManager::~SceneManager() {
    // Runs while g_current is still set, because OnDestroy callbacks may call Current().
    UnloadAll();
    g_current = nullptr;
}

SceneManager& SceneManager::Current() {
    if (!g_current) throw std::logic_error("no scene manager exists; start the engine first");
    return *g_current;
}

SceneManager* SceneManager::TryCurrent() { return g_current; }

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (_builders.contains(name)) Log::Warning(fmt::format("the scene \"{}\" was registered again", name));
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) const { return _builders.contains(name); }

SceneOperation SceneManager::LoadSceneAdditive(std::string_view name) {
    auto builder = _builders.find(name);
    if (builder == _builders.end())
        return Refused(fmt::format("cannot load the scene \"{}\": no such scene is registered", name));
    // GetScene passes over scenes marked for unload, so a name can be loaded again while its old
    // scene still waits for the end of the frame.
    if (GetScene(name))
        return Refused(fmt::format("cannot load the scene \"{}\": it is already loaded", name));
    // The scene lives on the heap, so this reference holds even if the builder loads further
    // scenes and the vector grows.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    if (!_active) _active = &scene;
    bool built = true;
    {
        ConstructionScope construction(_lifecycle);
        // A stack, because a builder may load another scene: new objects go to the innermost one
        // and, after the pop, to the outer one again.
        _building.push_back(&scene);
        try {
            builder->second(scene);
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("building the scene \"{}\" failed: {}", name, error.what()));
            built = false;
        }
        _building.pop_back();
        // Done while the construction scope is open, so components still waiting for Awake are
        // destroyed without having received any call.
        if (!built) DestroyRoots(scene);
    }
    if (!built) RemoveScene(scene);
    SceneOperation operation;
    operation.Finish(!built);
    return operation;
}

SceneOperation SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (!scene) return Refused(fmt::format("cannot unload the scene \"{}\": it is not loaded", name));
    // Filling this in is what makes IsLoaded false. The returned copy shares its state, so the
    // caller sees the Finish made in FinishUnloads.
    if (!scene->_unload) scene->_unload.emplace();
    return *scene->_unload;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->IsLoaded() && scene->Name() == name) return scene.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (!scene) {
        Log::Error(fmt::format("cannot make \"{}\" the active scene: it is not loaded", name));
        return false;
    }
    _active = scene;
    return true;
}

Scene& SceneManager::SceneForNewObjects() {
    if (!_building.empty()) return *_building.back();
    if (!_active) throw std::logic_error("no scene is loaded to hold a new object");
    return *_active;
}

void SceneManager::VisitActiveObjects(const std::function<bool(GameObject&)>& visit) const {
    auto visitScene = [&visit](const Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (VisitSubtree(scene.GetRoot(i), visit)) return true;
        return false;
    };
    // Scenes marked for unload are still searched, since their objects exist until the end of the
    // frame.
    for (const auto& scene : _scenes)
        if (visitScene(*scene)) return;
    if (_persistent) visitScene(*_persistent);
}

void SceneManager::MoveToPersistentScene(GameObject& root) {
    if (root.Parent()) {
        Log::Error(fmt::format("only a root object can outlive its scene; \"{}\" has a parent", root.Name()));
        return;
    }
    if (!_persistent) _persistent = std::make_unique<Scene>(kPersistentSceneName);
    if (root.GetScene() == _persistent.get()) return;
    // The local pointer owns the object between leaving the old owner and joining the persistent
    // roots.
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    root.SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(owned));
}

void SceneManager::EndOfFrame() {
    // Destroy calls (OnDestroy) may ask for more destroys or unloads; carry them out in this frame.
    do {
        _lifecycle.FlushDestroys();
        FinishUnloads();
    } while (_lifecycle.PendingDestroyCount() > 0);
}

void SceneManager::FinishUnloads() {
    // The index moves on only past loaded scenes. Removing scene 1 of [0, 1, 2] shifts scene 2
    // into slot 1, which is looked at next.
    for (size_t i = 0; i < _scenes.size();) {
        Scene& scene = *_scenes[i];
        if (scene.IsLoaded()) {
            ++i;
            continue;
        }
        DestroyRoots(scene);
        // Copied out because RemoveScene frees the scene that holds it. Finishing last means
        // IsDone turns true once the objects and the scene are gone.
        SceneOperation operation = *scene._unload;
        RemoveScene(scene);
        operation.Finish();
    }
}

void SceneManager::DestroyRoots(Scene& scene) {
    // The count is read again each time, so roots added by OnDestroy callbacks are destroyed as
    // well.
    while (scene.RootCount() > 0)
        _lifecycle.DestroyNow(scene.GetRoot(scene.RootCount() - 1));
}

void SceneManager::RemoveScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&](const auto& entry) { return entry.get() == &scene; });
    if (it == _scenes.end()) return;
    // Keeps the scene alive until the function returns, after _active has been pointed elsewhere.
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    if (_active == &scene) {
        _active = nullptr;
        // The earliest loaded scene that is not being unloaded takes over. With none left _active
        // stays null, and SceneForNewObjects throws outside a build.
        for (const auto& other : _scenes)
            if (other->IsLoaded()) {
                _active = other.get();
                break;
            }
    }
}

void SceneManager::UnloadAll() {
    // OnDestroy calls may make objects or even load scenes while everything goes; a few rounds clear
    // that, and a tear-down that keeps refilling itself is cut off rather than looping forever.
    constexpr int kMaxRounds = 16;
    // With one scene and some persistent objects, and callbacks that add nothing, round 0 unloads
    // the scene, round 1 destroys the persistent objects and round 2 returns.
    for (int round = 0; round < kMaxRounds; ++round) {
        if (_scenes.empty() && _lifecycle.PendingDestroyCount() == 0) {
            // The objects that outlive scene changes go last.
            if (!_persistent) return;
            DestroyRoots(*_persistent);
            // Kept if a callback added a root or queued a destroy, so that the next round deals
            // with it.
            if (_persistent->RootCount() == 0 && _lifecycle.PendingDestroyCount() == 0) _persistent.reset();
            continue;
        }
        for (const auto& scene : _scenes)
            if (!scene->_unload) scene->_unload.emplace();
        _lifecycle.FlushDestroys();
        FinishUnloads();
    }
    Log::Error("tear-down kept making new objects; the rest is freed without destroy calls");
    _scenes.clear();
    _persistent.reset();
    _active = nullptr;
}

} // namespace pr
