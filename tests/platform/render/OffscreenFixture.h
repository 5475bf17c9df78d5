#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace pr::test {

/// Colours equal within `tolerance` per 8-bit channel (alpha included).
inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, int tolerance = 3) {
    auto channel = [](float a, float b) { return std::abs(Color::ToByte(a) - Color::ToByte(b)); };
    int worst = std::max({channel(actual.r, expected.r), channel(actual.g, expected.g),
                          channel(actual.b, expected.b), channel(actual.a, expected.a)});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual.ToHex(true) << " is not "
                                         << expected.ToHex(true) << " (off by " << worst << ")";
}

/// The largest difference of any channel between two pictures of the same size, in steps of 255.
inline int WorstChannelDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (size_t i = 0; i < a.Bytes().size() && i < b.Bytes().size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(a.Bytes()[i]) - static_cast<int>(b.Bytes()[i])));
    return worst;
}

/// A fresh offscreen renderer cleared to a known background, with a painter on it.
class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 300;
    static constexpr Color kBackground = Color::FromBytes(20, 24, 40);

    void SetUp() override {
        renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(renderer, nullptr);
        painter.emplace(*renderer);
        renderer->BeginFrame(kBackground);
    }

    /// The pixel under a screen point (lower-left origin) of what has been drawn so far.
    Color At(Vector2 point) {
        if (!shot) shot = renderer->Capture();
        return shot->GetPixelFromBottom(static_cast<int>(std::floor(point.x)),
                                        static_cast<int>(std::floor(point.y)));
    }
    /// Forget the last capture after drawing more.
    void Redrawn() { shot.reset(); }

    /// Keeps the picture for people to look at; returns where it went.
    std::filesystem::path SaveArtifact(const std::string& name) {
        std::filesystem::path file = ArtifactsDir() / ("render-" + name + ".png");
        EXPECT_TRUE(renderer->SavePng(file));
        return file;
    }

    std::unique_ptr<SdlRenderer> renderer;
    std::optional<Painter> painter;
    std::optional<Image> shot;
};

} // namespace pr::test
