#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/RendererComponent.h"

#include <array>

/// The level's backdrop: a rectangle of `size` lying in its object's x-z plane, its colour
/// running from `nearColor` at its -z edge (the bottom of the screen) to `farColor` at its +z
/// edge. It lies under the board, so it is drawn first.
class BackgroundRenderer : public pr::RendererComponent {
public:
    BackgroundRenderer(pr::Vector2 size, const pr::Color& nearColor, const pr::Color& farColor)
        : _size(size), _nearColor(nearColor), _farColor(farColor) {}

    void Render(pr::RenderContext& context) override;

private:
    pr::Vector2 _size;
    pr::Color _nearColor;
    pr::Color _farColor;
};
