#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextTypes.h"

#include <string>

namespace pr {
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIImage;
} // namespace pr
class UIButtonScalable;

/// Small building blocks shared by the game screen's layout files.
namespace HudLayoutKit {
inline constexpr pr::Color kInk{0.12f, 0.13f, 0.22f};
inline constexpr pr::Color kDim{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr pr::Color kGold{1.0f, 0.83f, 0.25f};
inline constexpr pr::Color kIce{0.55f, 0.88f, 1.0f};
inline constexpr const char* kBoldFont = "DejaVuSans-Bold";

pr::RectTransform& RectOf(pr::GameObject& object);
/// A rectangle of `size` whose pivot sits at `position` from the parent's anchor point `anchor`.
pr::GameObject& Place(const std::string& name, pr::Transform& parent, pr::Vector2 anchor,
                      pr::Vector2 position, pr::Vector2 size);
pr::UIImage& Image(pr::GameObject& object, const pr::Color& color, const std::string& sprite = "",
                   bool raycastTarget = false);
/// A text filling `object`, by localisation term when `term` is set.
pr::Text& Label(pr::GameObject& object, const std::string& term, int size, const pr::Color& color,
                bool bold = false, pr::TextAnchor alignment = pr::TextAnchor::MiddleCenter);
/// A rounded-looking button: a coloured plate, the scalable delayed click and a caption by term.
UIButtonScalable& Button(pr::GameObject& object, const pr::Color& color, const std::string& captionTerm);
/// Dims everything outside `hole` with four pieces laid round it, which also take the taps there.
void DimAround(pr::Transform& hole);
} // namespace HudLayoutKit
