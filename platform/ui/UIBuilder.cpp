/*
 * Builds interface objects from code. The rectangle helpers translate a margin or a centred size
 * into anchors, pivot and size delta and pass them to CreateRect, while the Add functions put a
 * graphic on an object that already exists. The results are references to objects and components
 * that belong to the scene, so callers can go on configuring them.
 */
#include "platform/ui/UIBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace pr {

GameObject& UIBuilder::CreateRect(const std::string& name, Transform& parent, Vector2 anchorMin,
                                  Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                                  Vector2 sizeDelta) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<RectTransform&>(object.GetTransform())
        .SetPlacement(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    return object;
}

Canvas& UIBuilder::CreateScaledCanvas(const std::string& name, Vector2 referenceResolution,
                                      float matchWidthOrHeight, int sortingOrder) {
    // No parent is given, so the canvas becomes a root of its own.
    GameObject& root = GameObject::CreateWith<RectTransform>(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchWidthOrHeight(matchWidthOrHeight);
    return canvas;
}

GameObject& UIBuilder::CreateStretched(const std::string& name, Transform& parent, float margin) {
    // With stretched anchors the size delta is added to the parent's size: a margin of 10 gives
    // -20, so a 500 wide parent holds a 480 wide child, and the centred pivot splits the gap
    // evenly.
    return CreateRect(name, parent, Vector2::Zero(), Vector2::One(), {0.5f, 0.5f}, Vector2::Zero(),
                      {-2 * margin, -2 * margin});
}

GameObject& UIBuilder::CreateCentered(const std::string& name, Transform& parent, Vector2 size,
                                      Vector2 offset) {
    // Both anchors meet at the parent's centre, so the size delta is the whole size and the offset
    // counts from that centre.
    return CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

UIImage& UIBuilder::AddImage(GameObject& object, const Color& color, const std::string& sprite) {
    UIImage& image = object.AddComponent<UIImage>();
    image.SetColor(color);
    // An empty name leaves the sprite as the new component has it.
    if (!sprite.empty()) image.SetSprite(sprite);
    return image;
}

Text& UIBuilder::AddText(GameObject& object, const std::string& text, int fontSize, const Color& color,
                         TextAnchor alignment) {
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

} // namespace pr
