/*
 * Hands out a scene's roots as non-owning pointers, and defines the destructor where GameObject is
 * complete.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace pr {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace pr
