#pragma once

#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace quendel::EngineResourcesUtility {

/// The object made from the registered template at `path`, under `parent`; none (with an error
/// line) when no such template exists.
pr::GameObject* LoadAndInstantiatePrefab(std::string_view path, pr::Transform* parent);

/// The same, giving the component of type T on the made object (none when it has none).
template <class T> T* LoadAndInstantiatePrefab(std::string_view path, pr::Transform* parent) {
    pr::GameObject* made = LoadAndInstantiatePrefab(path, parent);
    return made ? made->GetComponent<T>() : nullptr;
}

} // namespace quendel::EngineResourcesUtility
