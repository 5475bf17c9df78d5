#include "platform/ropes/SpatialHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace pr {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct OutlierCase {
    const char* name;
    Vector4 outlier;
};

class SpatialHashOutlier : public ::testing::TestWithParam<OutlierCase> {};

// Points far off the board (or not numbers at all) land in the outermost cells: the cell index
// never overflows, and the points on the board still find each other and nothing else.
TEST_P(SpatialHashOutlier, FarOffPointsNeitherOverflowNorDisturbTheBoard) {
    const Vector4 o = GetParam().outlier;
    std::vector<Vector4> positions = {{0, 0, 0, 0}, {0.05f, 0, 0, 0}, o, {3, 0, 0, 0}, o};
    std::vector<int> ids = {0, 1, 2, 3, 4};
    SpatialHash hash;
    hash.Build(ids, positions, 0.2f);
    std::vector<std::pair<int, int>> pairs;
    hash.ForEachNeighbourPair([&](int a, int b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); });
    std::sort(pairs.begin(), pairs.end());
    // The two outliers share a cell with each other (and only with each other).
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));

    std::vector<int> inBox;
    hash.ForEachInBox({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}, [&](int id) { inBox.push_back(id); });
    std::sort(inBox.begin(), inBox.end());
    EXPECT_EQ(inBox, (std::vector<int>{0, 1}));
    // Boxes around the outliers themselves are walked without overflow as well.
    int around = 0;
    Vector3 c = o.XYZ();
    hash.ForEachInBox(c - Vector3::One(), c + Vector3::One(), [&](int) { ++around; });
    hash.ForEachInBox({-kInf, -kInf, -kInf}, {kInf, kInf, kInf}, [&](int) { ++around; });
    EXPECT_GE(around, 5);
}

INSTANTIATE_TEST_SUITE_P(Outliers, SpatialHashOutlier,
                         ::testing::Values(OutlierCase{"Billion", {1e9f, 1e9f, -1e9f, 0}},
                                           OutlierCase{"NearFloatMax", {3e38f, -3e38f, 3e38f, 0}},
                                           OutlierCase{"Infinite", {kInf, -kInf, kInf, 0}},
                                           OutlierCase{"NotANumber", {kNaN, kNaN, kNaN, 0}},
                                           OutlierCase{"MixedNaN", {kNaN, 1e12f, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
