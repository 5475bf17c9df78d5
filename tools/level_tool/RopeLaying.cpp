#include "tools/level_tool/RopeLaying.h"

#include "tools/level_tool/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A raised particle lies on the ropes below within this many particle radii of their line.
constexpr float kRaisedReach = 4;
// Particles over which a raised rope climbs from the board to its height over a crossing.
constexpr int kRampParticles = 5;

pr::Vector2 PinCenter(const LevelTemplate& level, const std::string& id) {
    return level.Grid.CellCenter(level.FindPin(id)->Slot);
}

} // namespace

std::vector<float> RopeLaying::Smoothed(const std::vector<float>& heights, float floor) {
    // Each raised stretch keeps its height and climbs to it over a half cosine on both sides, so
    // the shape has no step from one particle to the next; where ramps meet, the higher wins.
    std::vector<float> smoothed(heights);
    const int count = static_cast<int>(heights.size());
    for (int from = 0; from < count; ++from) {
        float rise = heights[static_cast<size_t>(from)] - floor;
        if (rise <= 0) continue;
        for (int step = 1; step <= kRampParticles; ++step) {
            float share =
                0.5f * (1 + std::cos(3.14159265f * static_cast<float>(step) / (kRampParticles + 1)));
            for (int at : {from - step, from + step})
                if (at >= 0 && at < count)
                    smoothed[static_cast<size_t>(at)] =
                        std::max(smoothed[static_cast<size_t>(at)], floor + rise * share);
        }
    }
    return smoothed;
}

void RopeLaying::Lay(LevelTemplate& level, const std::vector<int>& ropeLayers) {
    for (size_t r = 0; r < level.Ropes.size(); ++r) {
        for (RopeElementTemplate& element : level.Ropes[r].Elements) {
            pr::Vector2 from = PinCenter(level, element.Begin), to = PinCenter(level, element.End);
            RopeSerializationData data(static_cast<size_t>(element.ParticleCount));
            float radius = element.ParticleRadius;
            std::vector<float> heights(static_cast<size_t>(element.ParticleCount));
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
                data.Positions[static_cast<size_t>(i)] = {p.x, 0, p.y, 1};
                heights[static_cast<size_t>(i)] = radius * static_cast<float>(1 + 2 * below);
            }
            heights = Smoothed(heights, radius);
            for (size_t i = 0; i < heights.size(); ++i)
                data.Positions[i].y = heights[i];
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
