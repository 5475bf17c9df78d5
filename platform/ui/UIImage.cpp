/*
 * Turns an image into at most one quad, cutting the rectangle and its texture coordinates by the
 * same fraction, so a partly filled bar uncovers its picture instead of squeezing it. The setters
 * mark the vertices dirty so that the mesh is built again with the new values.
 */
#include "platform/ui/UIImage.h"

#include "platform/math/Mathf.h"

namespace pr {

namespace {
UIVertex Corner(float x, float y, float u, float v, Color32 color) {
    UIVertex vertex;
    vertex.position = {x, y, 0};
    vertex.color = color;
    vertex.uv0 = {u, v, 0, 0};
    return vertex;
}
} // namespace

void UIImage::SetSprite(std::string name) {
    _sprite = std::move(name);
    SetVerticesDirty();
}

void UIImage::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
    float clamped = Mathf::Clamp01(amount);
    // Compared after clamping, so going from 1 to 1.5 changes nothing and asks for no rebuild.
    if (clamped == _fillAmount) return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void UIImage::PopulateMesh(UIMesh& mesh, const Rect& rect, const Color& color) {
    float fillX = 1, fillY = 1;
    // The conditional picks the variable to assign; the other axis stays at 1. Horizontal at 0.25
    // on a width of 200 gives a quad 50 wide reading u from 0 to 0.25.
    if (_type == Type::Filled) (_fillMethod == FillMethod::Horizontal ? fillX : fillY) = _fillAmount;
    if (fillX <= 0 || fillY <= 0) return;
    float right = rect.x + rect.width * fillX;
    float top = rect.y + rect.height * fillY;
    Color32 tint = Color32::From(color);
    // Image rows run from the top, so the rectangle's bottom reads the image at v = 1.
    mesh.AddQuad(Corner(rect.x, rect.y, 0, 1, tint), Corner(rect.x, top, 0, 1 - fillY, tint),
                 Corner(right, top, fillX, 1 - fillY, tint), Corner(right, rect.y, fillX, 1, tint));
}

} // namespace pr
