/*
 * Fits the canvas rectangle to the screen and signs root canvases on and off with the interface
 * system. Whether a canvas is a root is decided when it is enabled, and disabling goes by what was
 * remembered then. Without an anchored rectangle it logs an error at awake and does not register.
 */
#include "platform/ui/Canvas.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <fmt/format.h>

namespace pr {

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

bool Canvas::IsRootCanvas() const {
    for (GameObject* at = GetGameObject().Parent(); at; at = at->Parent())
        if (at->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitToScreen(Vector2 screenSize) {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screenSize) : 1.0f;
    rect->SetLocalScale({_scaleFactor, _scaleFactor, 1});
    // Scale and size cancel out: at a factor of 0.5, a 1080x1920 screen gives a 2160x3840
    // rectangle.
    rect->SetPlacement(Vector2::Zero(), Vector2::Zero(), Vector2::Zero(), Vector2::Zero(),
                       screenSize / _scaleFactor);
}

void Canvas::Awake() {
    if (!GetRectTransform())
        Log::Error(
            fmt::format("Canvas on \"{}\" needs an anchored rectangle (RectTransform); it draws nothing",
                        GetGameObject().Name()));
}

void Canvas::OnEnable() {
    if (!GetRectTransform() || !IsRootCanvas()) return;
    if (UISystem* ui = UISystem::TryCurrent()) {
        ui->RegisterCanvas(*this);
        _registered = true;
    }
}

void Canvas::OnDisable() {
    // The flag is asked, not IsRootCanvas, because the parents may have changed since enabling.
    if (!_registered) return;
    _registered = false;
    if (UISystem* ui = UISystem::TryCurrent()) ui->UnregisterCanvas(*this);
}

} // namespace pr
