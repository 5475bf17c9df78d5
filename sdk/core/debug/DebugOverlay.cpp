/*
 * Builds the debug tools' canvas and puts the openers on it. No pointer to the canvas is kept:
 * Find looks it up by name in the running engine each time, so Create and Canvas both depend on
 * the object keeping DebugOverlay::Name. Create stops if Find succeeds; otherwise it makes the
 * canvas through Canvas, then adds QuendelDebug, the SDK opener and the console widget.
 */
#include "sdk/core/debug/DebugOverlay.h"

#include "platform/clients/common/PanelKit.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/debug/DebugWidget.h"
#include "sdk/core/debug/QuendelDebug.h"
#include "sdk/core/debug/game/DebugConsoleLayout.h"
#include "sdk/core/debug/game/IPanelWidget.h"

namespace quendel {

namespace {
pr::GameObject* Find() {
    pr::Engine* engine = pr::Engine::TryCurrent();
    if (!engine) return nullptr;
    // A canvas whose destruction has been requested may still be listed, so it is passed over and
    // a new one can be made.
    for (pr::Canvas* canvas : engine->Scenes().FindObjectsOfType<pr::Canvas>())
        if (canvas->GetGameObject().Name() == DebugOverlay::Name &&
            !canvas->GetGameObject().IsDestroyRequested())
            return &canvas->GetGameObject();
    return nullptr;
}

void AddSdkOpener(pr::RectTransform& canvas) {
    // Whatever position the rect gets here, DraggableOpener::OnEnable replaces it with the saved
    // one or the default (500, 220).
    pr::GameObject& opener =
        pr::UIBuilder::CreateRect("QuendelDebugWidget", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {64, 64});
    pr::UIBuilder::AddImage(opener, pr::Color(0.15f, 0.4f, 0.85f, 0.9f), "circle").SetRaycastTarget(true);
    pr::GameObject& face = pr::UIBuilder::CreateStretched("Face", opener.GetTransform());
    // The text is no raycast target, so pointer hits go to the circle image behind it.
    pr::UIBuilder::AddText(face, "SDK", 18, pr::Color::White()).SetRaycastTarget(false);
    opener.AddComponent<DebugWidget>(pr::Vector2{500, 220});
}
} // namespace

pr::RectTransform& DebugOverlay::Canvas() {
    if (pr::GameObject* existing = Find()) return static_cast<pr::RectTransform&>(existing->GetTransform());
    // Below the SDK panel and the console, above the game's interface.
    pr::GameObject& root =
        pr::UIBuilder::CreateScaledCanvas(Name, {540, 960}, 0.5f, pr::clients::PanelKit::kSortingOrder - 4)
            .GetGameObject();
    pr::Engine::Current().Scenes().MoveToPersistentScene(root);
    return static_cast<pr::RectTransform&>(root.GetTransform());
}

void DebugOverlay::Create() {
    if (!pr::BuildFlags::IsDebugBuild() || Find()) return;
    pr::RectTransform& canvas = Canvas();
    canvas.GetGameObject().AddComponent<QuendelDebug>();
    AddSdkOpener(canvas);
    DebugPanel::DebugConsoleLayout::BuildPanelWidget(DebugPanel::WidgetType::Console);
}

} // namespace quendel
