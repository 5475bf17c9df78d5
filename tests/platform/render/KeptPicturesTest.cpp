#include "platform/render/KeptPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace pr {
namespace {

constexpr int kWidth = 21;
constexpr int kHeight = 3;

uint32_t Pixel(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

/// The premultiplied "over" worked out channel by channel in real numbers and rounded.
uint32_t ExpectedOver(uint32_t source, uint32_t target) {
    const double keep = (255.0 - static_cast<double>(source >> 24)) / 255.0;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double channel = static_cast<double>((source >> shift) & 0xff) +
                               std::round(static_cast<double>((target >> shift) & 0xff) * keep);
        result |= static_cast<uint32_t>(channel) << shift;
    }
    return result;
}

struct OverCase {
    const char* name;
    /// Alpha of the source pixel (its colour channels are premultiplied by it).
    uint32_t alpha;
};

class KeptPictureOver : public ::testing::TestWithParam<OverCase> {};

// A whole row of one alpha, so runs long enough for the four-at-a-time path and its tail are
// both exercised; every pixel of the frame below is another colour.
TEST_P(KeptPictureOver, LaysEachPixelOverTheFrameAsPremultipliedOver) {
    const uint32_t alpha = GetParam().alpha;
    std::vector<uint32_t> picture(kWidth * kHeight, 0), frame(kWidth * kHeight);
    for (int i = 0; i < kWidth; ++i) {
        const uint32_t red = alpha * static_cast<uint32_t>(i) / (kWidth - 1);
        picture[kWidth + i] = Pixel(alpha, red, alpha / 2, alpha - red);
    }
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = Pixel(255, (i * 37) % 256, (i * 91) % 256, (i * 13 + 200) % 256);
    std::vector<uint32_t> expected = frame;
    for (int i = 0; i < kWidth; ++i)
        expected[kWidth + i] = ExpectedOver(picture[kWidth + i], frame[kWidth + i]);

    KeptPictures kept;
    kept.Keep(7, picture.data(), kWidth, kHeight, kWidth);
    ASSERT_TRUE(kept.LayOver(7, frame.data(), kWidth));
    EXPECT_EQ(frame, expected);
}

INSTANTIATE_TEST_SUITE_P(Alphas, KeptPictureOver,
                         ::testing::Values(OverCase{"Clear", 0}, OverCase{"Faint", 1}, OverCase{"Half", 128},
                                           OverCase{"NearlyOpaque", 254}, OverCase{"Opaque", 255}),
                         [](const ::testing::TestParamInfo<OverCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(KeptPictures, MixedRowsKeepTheirOrderAndLeaveClearPixelsAlone) {
    // Short runs of each kind between long ones, on a surface wider than its rows are read.
    constexpr int kPitch = kWidth + 5;
    std::vector<uint32_t> picture(kPitch * kHeight, 0), frame(kPitch * kHeight, Pixel(255, 10, 20, 30));
    const uint32_t opaque = Pixel(255, 200, 100, 50), faint = Pixel(60, 30, 20, 10);
    for (int x = 0; x < kWidth; ++x)
        picture[x] = x < 9 ? opaque : x < 11 ? 0 : x < 14 ? faint : x < 15 ? opaque : 0;
    std::vector<uint32_t> expected = frame;
    for (int x = 0; x < kWidth; ++x)
        expected[x] = picture[x] == 0 ? frame[x] : ExpectedOver(picture[x], frame[x]);

    KeptPictures kept;
    kept.Keep(1, picture.data(), kWidth, kHeight, kPitch);
    ASSERT_TRUE(kept.LayOver(1, frame.data(), kPitch));
    EXPECT_EQ(frame, expected);
}

TEST(KeptPictures, AColourAboveItsAlphaDoesNotCarryIntoTheNextChannel) {
    std::vector<uint32_t> picture(kWidth * kHeight, 0), frame(kWidth * kHeight, Pixel(255, 255, 255, 255));
    // Rounding in blending can leave a channel one step above the alpha.
    picture[0] = Pixel(100, 101, 100, 101);
    KeptPictures kept;
    kept.Keep(1, picture.data(), kWidth, kHeight, kWidth);
    kept.LayOver(1, frame.data(), kWidth);
    EXPECT_EQ(frame[0], Pixel(255, 255, 255, 255));
}

TEST(KeptPictures, OnlyKeptPicturesAreLaidOverAndDroppedOnesAreGone) {
    std::vector<uint32_t> picture(kWidth * kHeight, Pixel(255, 1, 2, 3)), frame(kWidth * kHeight, 0);
    KeptPictures kept;
    EXPECT_FALSE(kept.LayOver(3, frame.data(), kWidth));
    kept.Keep(3, picture.data(), kWidth, kHeight, kWidth);
    kept.Keep(4, picture.data(), kWidth, kHeight, kWidth);
    kept.Drop(3);
    EXPECT_FALSE(kept.Has(3));
    EXPECT_TRUE(kept.LayOver(4, frame.data(), kWidth));
    EXPECT_EQ(frame, picture);
    kept.Clear();
    EXPECT_FALSE(kept.Has(4));
}

} // namespace
} // namespace pr
