#include "tools/level_tool/RopeLaying.h"

#include "tools/level_tool/PlaneGeometry.h"

#include <limits>

namespace {

// A raised particle lies on the ropes below within this many particle radii of their line.
constexpr float kRaisedReach = 4;

pr::Vector2 PinCenter(const LevelTemplate& level, const std::string& id) {
    return level.Grid.CellCenter(level.FindPin(id)->Slot);
}

} // namespace

void RopeLaying::Lay(LevelTemplate& level, const std::vector<int>& ropeLayers) {
    for (size_t r = 0; r < level.Ropes.size(); ++r) {
        for (RopeElementTemplate& element : level.Ropes[r].Elements) {
            pr::Vector2 from = PinCenter(level, element.Begin), to = PinCenter(level, element.End);
            RopeSerializationData data(static_cast<size_t>(element.ParticleCount));
            float radius = element.ParticleRadius;
            for (int i = 0; i < element.ParticleCount; ++i) {
                pr::Vector2 p = from + (to - from) * (static_cast<float>(i) /
                                                      static_cast<float>(element.ParticleCount - 1));
                int below = 0;
                for (size_t q = 0; q < level.Ropes.size(); ++q) {
                    if (ropeLayers[q] >= ropeLayers[r]) continue;
                    for (const RopeElementTemplate& other : level.Ropes[q].Elements)
                        if (PlaneGeometry::PointSegmentDistance(p, PinCenter(level, other.Begin),
                                                                PinCenter(level, other.End)) <
                            kRaisedReach * radius)
                            ++below;
                }
                data.Positions[static_cast<size_t>(i)] = {p.x, radius * static_cast<float>(1 + 2 * below),
                                                          p.y, 1};
            }
            element.RopeSaveData = data;
        }
    }
}

float RopeLaying::HeightNear(const RopeElementTemplate& element, pr::Vector2 point) {
    if (!element.RopeSaveData) return element.ParticleRadius;
    float nearest = std::numeric_limits<float>::max(), height = element.ParticleRadius;
    for (const pr::Vector4& p : element.RopeSaveData->Positions) {
        float distance = pr::Vector2::Distance({p.x, p.z}, point);
        if (distance < nearest) {
            nearest = distance;
            height = p.y;
        }
    }
    return height;
}
