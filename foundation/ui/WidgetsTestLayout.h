#pragma once

namespace pr {
class Transform;
}
class UIPopup;
class UIScreen;

/// A screen with one of every kind of interface element, and a popup over it, for checking how the
/// interface looks and behaves (screenshots, the pointer's way through the widgets).
namespace WidgetsTestLayout {
inline constexpr const char* kScreenId = "WidgetsTestScreen";
inline constexpr const char* kPopupId = "WidgetsTestPopup";

/// Under the interface's safe area: a gradient header with the title, a row of three buttons
/// ("Buttons/Play", "Buttons/Shop", "Buttons/Popup", the last opening the popup), a toggle, a slider, a
/// filled bar, a scrolling list of levels and a half-faded panel.
UIScreen& BuildScreen(pr::Transform& parent);
/// Under the canvas: a dark full-screen blocker with a dialog ("Dialog") and its close button
/// ("Dialog/Close"); it starts hidden.
UIPopup& BuildPopup(pr::Transform& parent);
} // namespace WidgetsTestLayout
