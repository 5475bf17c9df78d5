#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace pr {

/// A sprite (a texture by name; none draws plain colour) stretched over the rectangle, whole or
/// filled part-way for bars.
class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name);
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    /// Filled images grow from the left (horizontal) or the bottom (vertical).
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    std::string_view TextureName() const override { return _sprite; }

protected:
    void PopulateMesh(UIMesh& mesh, const Rect& rect, const Color& color) override;

private:
    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};

} // namespace pr
