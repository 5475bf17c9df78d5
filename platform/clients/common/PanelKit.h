#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <functional>
#include <string>

namespace pr {
class Button;
class Canvas;
class GameObject;
class Text;
class Transform;
} // namespace pr

namespace pr::clients {

/// Short forms for the stand-ins' own small panels (the consent form, the web view): a canvas
/// over everything, a dimmed backdrop that blocks what is under it, a panel, texts and buttons.
namespace PanelKit {
/// Sorting order of the stand-ins' panels: above the game's interface and the SDK's windows.
inline constexpr int kSortingOrder = 30000;
inline const Color kPanel = Color::FromBytes(250, 250, 252);
inline const Color kInk = Color::FromBytes(34, 38, 49);
inline const Color kAccent = Color::FromBytes(38, 110, 220);
inline const Color kQuiet = Color::FromBytes(120, 126, 140);

/// A root canvas in screen pixels (sorted above the game) with a dimmed, pointer-blocking backdrop.
GameObject& Overlay(const std::string& name, int sortingOrder = kSortingOrder);
/// A panel of `size` at the centre of `parent`.
GameObject& Panel(Transform& parent, Vector2 size, Vector2 offset = {});
/// A wrapping text at `position` (from the parent's centre) of `size`.
Text& Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            const Color& color, Vector2 position, Vector2 size);
/// A filled button with a caption; `onClick` is attached.
Button& FilledButton(Transform& parent, const std::string& name, const std::string& caption,
                     const Color& fill, const Color& ink, Vector2 position, Vector2 size,
                     std::function<void()> onClick);
} // namespace PanelKit

} // namespace pr::clients
