#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextTypes.h"

#include <string>

namespace pr {

/// A text in its rectangle: font by name, size in canvas units, colour, alignment and overflow.
/// The renderer draws it; it takes pointer hits over its whole rectangle like any graphic. Layout
/// groups read its preferred size: the unbroken width, and the height of its lines at its width.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    int FontSize() const { return _fontSize; }
    /// Sizes below 1 are raised to 1.
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }

    bool DrawsMesh() const override { return false; }

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

protected:
    void PopulateMesh(UIMesh&, const Rect&, const Color&) override {}

private:
    std::string _text;
    std::string _font{kDefaultFont};
    int _fontSize = 24;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

} // namespace pr
