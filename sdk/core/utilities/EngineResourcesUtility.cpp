/*
 * Makes scene objects from registered templates and logs the result, answering null on failure so
 * that the typed overload can pass it on.
 */
#include "sdk/core/utilities/EngineResourcesUtility.h"

#include "platform/loop/Engine.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel::EngineResourcesUtility {

pr::GameObject* LoadAndInstantiatePrefab(std::string_view path, pr::Transform* parent) {
    pr::Engine* engine = pr::Engine::TryCurrent();
    // A run without an engine ends in the same error as an unknown path; testing it first keeps
    // the null pointer from being used.
    if (!engine || !engine->Scenes().Templates().Has(path)) {
        Quendel::Logger().LogError("Prefab [path: " + std::string(path) +
                                   "] with type [GameObject] not found");
        return nullptr;
    }
    pr::GameObject* made = engine->Scenes().Templates().Instantiate(path, parent);
    if (made) Quendel::Logger().LogInfo("Prefab instantiated [" + made->Name() + "]");
    return made;
}

} // namespace quendel::EngineResourcesUtility
