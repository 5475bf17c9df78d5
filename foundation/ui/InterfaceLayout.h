#pragma once

#include "foundation/ui/UI.h"

#include <string>
#include <vector>

namespace pr {
class Canvas;
class GameObject;
class Transform;
} // namespace pr
class UIPopup;
class UIScreen;

/// The interface's root as the layouts fill it: the canvas (popups go straight under it, so their
/// blockers cover the whole screen) and the safe-area rectangle inside it (screens go there).
struct InterfaceRoot {
    pr::GameObject* root = nullptr;
    pr::Canvas* canvas = nullptr;
    pr::Transform* safeArea = nullptr;
};

/// Layout numbers of the interface: it is authored for a 1080 x 1920 portrait screen.
namespace InterfaceLayout {
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
/// Wider and taller screens than the reference are treated alike.
inline constexpr float kMatchWidthOrHeight = 0.5f;

/// A canvas scaled from the reference resolution, with a safe-area rectangle under it.
InterfaceRoot BuildInterfaceRoot(const std::string& name = "Interface");
/// Puts the UI manager on the root with the panels placed so far. Call it while construction is
/// open, so the manager wakes (and opens `initScreenId`) once the whole interface is in place.
UI& AddUIManager(const InterfaceRoot& root, const std::string& initScreenId,
                 const std::vector<UIScreen*>& screens, const std::vector<UIPopup*>& popups,
                 std::vector<UIPanelTemplate> templates = {});
} // namespace InterfaceLayout
