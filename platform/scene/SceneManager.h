#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneOperation.h"
#include "platform/scene/TemplateRegistry.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pr {

/// Fills a freshly loaded scene with its objects.
using SceneBuilder = std::function<void(Scene& scene)>;

/// The loaded scenes and everything in them: additive load and unload by name through registered
/// builders, the active scene, searches, templates, and the life-cycle of every object.
/// One exists at a time (the engine's); game objects reach it through Current().
class SceneManager {
public:
    static constexpr const char* kPersistentSceneName = "Persistent";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The live manager; throws std::logic_error when there is none.
    static SceneManager& Current();
    static SceneManager* TryCurrent();

    /// Registering a name again replaces its builder (with a warning).
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsSceneRegistered(std::string_view name) const;
    /// Builds the scene at once, beside those already loaded. The first scene loaded becomes the
    /// active one. Unknown or already loaded names fail with an error in the log.
    SceneOperation LoadSceneAdditive(std::string_view name);
    /// The scene's objects are destroyed at the end of the frame; the operation is done then.
    SceneOperation UnloadScene(std::string_view name);
    /// A loaded scene by name, or null.
    Scene* GetScene(std::string_view name) const;
    size_t SceneCount() const { return _scenes.size(); }
    Scene& GetSceneAt(size_t index) const { return *_scenes.at(index); }
    Scene* ActiveScene() const { return _active; }
    bool SetActiveScene(std::string_view name);
    /// Moves a root object into the scene that no unload touches; it goes only at shutdown.
    /// Refused (with an error) for an object that is not a root.
    void MoveToPersistentScene(GameObject& root);
    /// The scene of persistent objects, or null while there is none. Not counted among the loaded
    /// scenes, but searched like them.
    Scene* PersistentScene() const { return _persistent.get(); }

    /// The first T on an object active in the hierarchy, scenes in load order, roots in order,
    /// depth first; null when none.
    template <class T> T* FindObjectOfType() const;
    template <class T> std::vector<T*> FindObjectsOfType() const;

    TemplateRegistry& Templates() { return _templates; }
    Lifecycle& GetLifecycle() { return _lifecycle; }

    /// Where an object made without a parent goes: the scene being built, else the active scene.
    Scene& SceneForNewObjects();
    /// Deferred destroys and scene unloads; the frame loop calls it at the end of each frame.
    void EndOfFrame();
    /// Tear-down: every scene is unloaded and every object destroyed at once.
    void UnloadAll();

private:
    /// Calls `visit` for each object active in the hierarchy until it returns true.
    void VisitActiveObjects(const std::function<bool(GameObject&)>& visit) const;
    void RemoveScene(Scene& scene);
    void DestroyRoots(Scene& scene);
    void FinishUnloads();

    Lifecycle _lifecycle;
    TemplateRegistry _templates;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<Scene*> _building;
    Scene* _active = nullptr;
};

template <class T> T* SceneManager::FindObjectOfType() const {
    T* found = nullptr;
    VisitActiveObjects([&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T> std::vector<T*> SceneManager::FindObjectsOfType() const {
    std::vector<T*> found;
    VisitActiveObjects([&found](GameObject& object) {
        for (T* component : object.GetComponents<T>())
            found.push_back(component);
        return false;
    });
    return found;
}

} // namespace pr

namespace pr {
/// FindObjectOfType through the live scene manager.
template <class T> T* FindObjectOfType() { return SceneManager::Current().FindObjectOfType<T>(); }
} // namespace pr
