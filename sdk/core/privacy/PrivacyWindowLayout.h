#pragma once

namespace pr {
class GameObject;
class TemplateRegistry;
} // namespace pr

namespace quendel {

/// The privacy window's authoring: a canvas over the game with the safe area, a portrait and a
/// landscape layout, each with the icon, the texts, the two links and the accept button.
namespace PrivacyWindowLayout {
inline constexpr const char* TemplateName = "PrivacyPolicyWindow";
inline constexpr int SortingOrder = 20000;
/// Registers the window as the template `TemplateName`.
void Register(pr::TemplateRegistry& templates);
/// The window the SDK falls back to when the settings' template cannot be made: one layout for
/// both orientations, the same texts and buttons.
pr::GameObject& BuildMinimal();
} // namespace PrivacyWindowLayout

} // namespace quendel
