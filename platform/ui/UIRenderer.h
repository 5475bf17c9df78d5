#pragma once

#include "platform/render/RenderTypes.h"
#include "platform/ui/CanvasPicturePlan.h"
#include "platform/ui/TextTypes.h"
#include "platform/ui/UISystem.h"

#include <set>
#include <string>
#include <vector>

namespace pr {

class IRenderer;

/// Draws the interface's draw list with a renderer and measures texts with its fonts. Each
/// triangle goes out as three around its centre, which interpolates exactly the same and keeps the
/// software renderer from taking two triangles for a whole-pixel rectangle. Where the renderer
/// keeps pictures, the runs of a canvas's commands that draw the same as in the frame before are
/// drawn once more into a kept picture each, and from then on laid over the frame from it until
/// they change (`CanvasPicturePlan`).
class UIRenderer : public IUIDrawTarget, public ITextMeasurer {
public:
    explicit UIRenderer(IRenderer& renderer) : _renderer(renderer) {}

    /// Also hands the renderer's size to the interface when it changed (used from the next layout).
    void DrawUI(const UIDrawList& drawList) override;
    Vector2 Measure(std::string_view text, std::string_view font, float fontSize, float wrapWidth) override;

    /// Makes this the interface's draw target and text measure.
    void AttachTo(UISystem& ui);

private:
    /// Draws commands [first, last), all of one canvas.
    void DrawCanvas(const UIDrawList& drawList, size_t first, size_t last);
    void DrawCommands(const UIDrawList& drawList, size_t first, size_t last);
    void DrawMesh(const UIDrawList& drawList, const UIDrawCommand& command);
    void DrawText(const UIDrawCommand& command);
    TextureId TextureOf(std::string_view name);

    IRenderer& _renderer;
    std::vector<Vertex2D> _vertices;
    std::vector<int> _indices;
    std::set<std::string, std::less<>> _missingTextures;
    UISystem* _ui = nullptr;
    /// By canvas in drawing order.
    std::vector<CanvasPicturePlan> _plans;
    std::vector<int> _dropped;
};

} // namespace pr
