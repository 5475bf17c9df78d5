#pragma once

#include "platform/scene/SceneOperation.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pr {

class GameObject;

/// One loaded scene: a name and the ordered root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// False from the moment an unload was asked for.
    bool IsLoaded() const { return !_unload.has_value(); }
    size_t RootCount() const { return _roots.size(); }
    GameObject& GetRoot(size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::optional<SceneOperation> _unload;
};

} // namespace pr
