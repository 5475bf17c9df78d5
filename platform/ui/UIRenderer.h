#pragma once

#include "platform/render/RenderTypes.h"
#include "platform/ui/CanvasSnapshot.h"
#include "platform/ui/TextTypes.h"
#include "platform/ui/UISystem.h"

#include <set>
#include <string>
#include <vector>

namespace pr {

class IRenderer;

/// Draws the interface's draw list with a renderer and measures texts with its fonts. Each
/// triangle goes out as three around its centre, which interpolates exactly the same and keeps the
/// software renderer from taking two triangles for a whole-pixel rectangle. A canvas that draws
/// the same as in the frame before is drawn once more into a kept picture, and from then on laid
/// over the frame from that picture until it changes (where the renderer keeps pictures).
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
    /// By canvas in drawing order: what it drew last, and whether its kept picture shows that.
    struct KeptCanvas {
        CanvasSnapshot drawn;
        bool pictured = false;
    };
    std::vector<KeptCanvas> _canvases;
};

} // namespace pr
