#include "tools/level_tool/RopeLaying.h"
#include "tests/tools/level_tool/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace level_tool_tests {
namespace {

float LargestStep(const std::vector<float>& heights) {
    float largest = 0;
    for (size_t i = 1; i < heights.size(); ++i)
        largest = std::max(largest, std::fabs(heights[i] - heights[i - 1]));
    return largest;
}

TEST(RopeLaying, RaisesARopeOverAnotherWithoutSteps) {
    // b crosses a in the middle and lies on top of it.
    LevelTemplate level = Board(5, 5, {{"a1", 0, 2}, {"a2", 4, 2}, {"b1", 2, 0}, {"b2", 2, 4}},
                                {{{"a1", "a2"}}, {{"b1", "b2"}}});
    RopeLaying::Lay(level, {0, 1});
    const RopeElementTemplate& over = level.Ropes[1].Elements.front();
    const float radius = over.ParticleRadius;
    std::vector<float> heights;
    for (const pr::Vector4& p : over.RopeSaveData->Positions)
        heights.push_back(p.y);
    // Over the crossing it clears the rope below; at its pins it lies on the board.
    EXPECT_FLOAT_EQ(*std::max_element(heights.begin(), heights.end()), 3 * radius);
    EXPECT_FLOAT_EQ(heights.front(), radius);
    EXPECT_FLOAT_EQ(heights.back(), radius);
    // The climb of 2 radii takes several particles: no neighbour is more than half a radius higher
    // (laid as a step, it climbed all 2 radii from one particle to the next).
    EXPECT_LE(LargestStep(heights), 0.5f * radius + 1e-6f);
    for (const pr::Vector4& p : level.Ropes[0].Elements.front().RopeSaveData->Positions)
        EXPECT_FLOAT_EQ(p.y, radius) << "the rope below stays flat";
}

TEST(RopeLaying, SmoothingKeepsPlateausAndTheFloor) {
    std::vector<float> heights(30, 1.0f);
    for (int i = 12; i < 16; ++i)
        heights[static_cast<size_t>(i)] = 3.0f;
    std::vector<float> smoothed = RopeLaying::Smoothed(heights, 1.0f);
    for (int i = 12; i < 16; ++i)
        EXPECT_FLOAT_EQ(smoothed[static_cast<size_t>(i)], 3.0f);
    EXPECT_FLOAT_EQ(smoothed[2], 1.0f);
    EXPECT_FLOAT_EQ(smoothed[27], 1.0f);
    EXPECT_LT(LargestStep(smoothed), 0.6f);
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_GE(smoothed[i], heights[i]) << "nothing is lowered onto what it lies on";
}

} // namespace
} // namespace level_tool_tests
