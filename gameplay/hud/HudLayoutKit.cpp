/*
 * Wraps UIBuilder so that the layout code gets the same defaults everywhere: centred pivots, and
 * images and texts that let taps through unless told otherwise. Button and DimAround are composed
 * from Image, which they ask to take taps, and Button adds a Label on top.
 */
#include "gameplay/hud/HudLayoutKit.h"

#include "foundation/ui/widgets/UIButtonScalable.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

namespace HudLayoutKit {
namespace {
/// Far enough past any screen edge from any hole.
constexpr float kDimReach = 4000;
} // namespace

// The cast is unchecked, so the object must have been created with a RectTransform, as those from
// UIBuilder's rectangle calls are.
pr::RectTransform& RectOf(pr::GameObject& object) {
    return static_cast<pr::RectTransform&>(object.GetTransform());
}

// Both anchors are the same point, so `size` is the real size and does not grow with the parent.
pr::GameObject& Place(const std::string& name, pr::Transform& parent, pr::Vector2 anchor,
                      pr::Vector2 position, pr::Vector2 size) {
    return pr::UIBuilder::CreateRect(name, parent, anchor, anchor, {0.5f, 0.5f}, position, size);
}

pr::UIImage& Image(pr::GameObject& object, const pr::Color& color, const std::string& sprite,
                   bool raycastTarget) {
    pr::UIImage& image = pr::UIBuilder::AddImage(object, color, sprite);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

pr::Text& Label(pr::GameObject& object, const std::string& term, int size, const pr::Color& color, bool bold,
                pr::TextAnchor alignment) {
    pr::Text& text = pr::UIBuilder::AddText(object, term, size, color, alignment);
    text.SetRaycastTarget(false);
    if (bold) text.SetFont(kBoldFont);
    // Without a term no LocalizedText is added, and the caller or a widget has to set the text.
    if (!term.empty()) object.AddComponent<pr::LocalizedText>().SetTerm(term);
    return text;
}

UIButtonScalable& Button(pr::GameObject& object, const pr::Color& color, const std::string& captionTerm) {
    Image(object, color, "", true);
    object.AddComponent<pr::Button>();
    UIButtonScalable& button = object.AddComponent<UIButtonScalable>();
    Label(pr::UIBuilder::CreateStretched("Caption", object.GetTransform()), captionTerm, 30,
          pr::Color::White(), true);
    return button;
}

// The pieces are children of the hole, anchored to its edges, so they follow when it moves or
// resizes. For a 200 by 100 hole the top piece is 200 + 8000 wide and 4000 high, and the left one
// 4000 by 100. The side pieces keep to the hole's height because the top and bottom ones already
// cover the corners, where a second translucent layer would look darker.
void DimAround(pr::Transform& hole) {
    struct Piece {
        const char* name;
        pr::Vector2 anchorMin, anchorMax, pivot, size;
    };
    const Piece pieces[] = {
        {"DimTop", {0, 1}, {1, 1}, {0.5f, 0}, {2 * kDimReach, kDimReach}},
        {"DimBottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * kDimReach, kDimReach}},
        {"DimLeft", {0, 0}, {0, 1}, {1, 0.5f}, {kDimReach, 0}},
        {"DimRight", {1, 0}, {1, 1}, {0, 0.5f}, {kDimReach, 0}},
    };
    for (const Piece& piece : pieces) {
        pr::GameObject& dim = pr::UIBuilder::CreateRect(piece.name, hole, piece.anchorMin, piece.anchorMax,
                                                        piece.pivot, {0, 0}, piece.size);
        Image(dim, kDim, "", true);
    }
}

} // namespace HudLayoutKit
