#include "app/AppScenes.h"

#include "platform/scene/SceneManager.h"

namespace pr {

void AppScenes::Register(SceneManager& scenes) {
    // Empty until the game's own scene builders arrive.
    scenes.RegisterScene(kFirstScene, [](Scene&) {});
}

} // namespace pr
