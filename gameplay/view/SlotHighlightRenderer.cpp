/*
 * Scales the alpha of the base mesh style by a sine of the material's float: strength 1 keeps it
 * whole, 0.5 leaves 0.7 and 0 leaves 0.4.
 */
#include "gameplay/view/SlotHighlightRenderer.h"

#include <cmath>

float SlotHighlightRenderer::PulseStrength() const {
    const pr::Material* material = DrawMaterial();
    if (!material || !material->HasFloat(BounceValueProperty)) return 0.5f;
    return 0.5f + 0.5f * std::sin(material->GetFloat(BounceValueProperty));
}

pr::ShadeStyle SlotHighlightRenderer::StyleOf(const pr::FlatMeshPart& part, float pixelsPerUnit) const {
    pr::ShadeStyle style = pr::MeshRendererComponent::StyleOf(part, pixelsPerUnit);
    style.color.a *= 1 - PulseDepth * (1 - PulseStrength());
    return style;
}
