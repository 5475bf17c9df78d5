#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIMesh.h"

/// A two-colour gradient over the graphic on its object: each vertex's colour is multiplied by the
/// gradient's colour at its place, from colour 2 at position 0 to colour 1 at position 1 along the
/// angle (0 runs bottom to top, 90 left to right). Texts are drawn by the renderer and take none.
class UIGradient : public pr::Component, public pr::IMeshModifier {
public:
    const pr::Color& Color1() const { return _color1; }
    void SetColor1(const pr::Color& color);
    const pr::Color& Color2() const { return _color2; }
    void SetColor2(const pr::Color& color);
    float Angle() const { return _angle; }
    /// Degrees; layouts keep it within -180..180.
    void SetAngle(float angle);
    bool IgnoreRatio() const { return _ignoreRatio; }
    /// When false the direction is corrected for the graphic's aspect ratio.
    void SetIgnoreRatio(bool value);

    void ModifyMesh(pr::UIMesh& mesh, const pr::Rect& rect) override;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

private:
    void MarkGraphicDirty();

    pr::Color _color1 = pr::Color::White();
    pr::Color _color2 = pr::Color::White();
    float _angle = 0;
    bool _ignoreRatio = true;
};
