/*
 * Puts a built level's field on its camera and colours it, or logs an error and changes nothing
 * when a part is missing.
 */
#include "app/FirstLevelStart.h"

#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/colors/ColorSchemesManager.h"
#include "gameplay/field/GameFieldManager.h"
#include "platform/log/Log.h"

namespace pr {

namespace {
constexpr int kLevelNumber = 1;
}

void FirstLevelStart::Start() {
    GameFieldManager* field = _level.Field.Get();
    GameCameraComponent* camera = _level.Camera.Get();
    ColorSchemesManager* colors = _level.ColorSchemes.Get();
    // The three parts are checked together, so a field is never initialised and then left without
    // its colours.
    if (!field || !camera || !colors) {
        Log::Error("The first level lacks its field, camera or colours and is not started");
        return;
    }
    field->Initialize(*camera);
    field->ApplyColorSchemes(colors->GetActiveRopesColorScheme(kLevelNumber), colors->GetFiguresScheme());
}

} // namespace pr
