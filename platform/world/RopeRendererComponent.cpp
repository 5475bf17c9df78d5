/*
 * Reads the particle positions from the solver on each render and paints them as one ribbon.
 * PathPoints refills a single member vector, which Render gives first to RenderUnder and then to
 * the painter.
 */
#include "platform/world/RopeRendererComponent.h"

#include "platform/render/Camera.h"
#include "platform/render/WorldPainter.h"
#include "platform/world/RopeActorComponent.h"

namespace pr {

namespace {
constexpr float kHighlight = 0.4f;
constexpr float kShade = 0.35f;
} // namespace

const std::vector<Vector3>& RopeRendererComponent::PathPoints() {
    // The same vector is returned each time, so a later call overwrites the points behind a
    // reference still held.
    _path.clear();
    const RopeActorComponent* actor = GetGameObject().GetComponent<RopeActorComponent>();
    const IRopeSolver* solver = actor ? actor->Solver() : nullptr;
    if (!solver) return _path;
    for (int particle : actor->SolverIndices())
        _path.push_back(solver->Position(particle).XYZ());
    return _path;
}

float RopeRendererComponent::Radius() const {
    const RopeActorComponent* actor = GetGameObject().GetComponent<RopeActorComponent>();
    return actor ? actor->Desc().radius : 0.0f;
}

ShadeStyle RopeRendererComponent::StyleOf(float /*pixelsPerUnit*/) const {
    const Material* material = DrawMaterial();
    return ShadeStyle::Shaded(material ? material->GetColor() : Color::White(), kHighlight, kShade);
}

void RopeRendererComponent::Render(RenderContext& context) {
    const std::vector<Vector3>& points = PathPoints();
    // This also stops a rope without a solver, whose path is empty, so the middle index below
    // stays in range.
    if (points.size() < 2) return;
    float width = 2 * Radius();
    RenderUnder(context, points, width);
    // One depth stands for the whole rope: with 5 points it is taken at index 2, with 4 points
    // also at index 2.
    const Vector3& middle = points[points.size() / 2];
    float pixelsPerUnit = context.camera.PixelsPerUnitAt(context.camera.DepthOf(middle));
    context.painter.Ribbon(points, width, StyleOf(pixelsPerUnit), DepthBias());
}

} // namespace pr
