// Compares two pictures of the same size pixel by pixel and says how far apart they are: the
// largest difference of any colour channel, and how many pixels differ at all and by more than
// the tolerance (channel steps out of 255). Exits 0 when no pixel is off by more than the
// tolerance, 1 when one is, 2 when a file cannot be read or the sizes differ. With a fourth
// argument it also writes a picture of where they differ: the after picture dimmed, pixels off by
// more than the tolerance in red and those off by less in yellow.
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

int ChannelDistance(const pr::Color& a, const pr::Color& b) {
    const int steps[] = {std::abs(a.RByte() - b.RByte()), std::abs(a.GByte() - b.GByte()),
                         std::abs(a.BByte() - b.BByte()), std::abs(a.AByte() - b.AByte())};
    return *std::max_element(std::begin(steps), std::end(steps));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: png_compare BEFORE AFTER TOLERANCE [DIFFERENCES.png]\n";
        return 2;
    }
    std::optional<pr::Image> before = pr::Image::Load(argv[1]), after = pr::Image::Load(argv[2]);
    if (!before || !after) {
        std::cerr << "png_compare: cannot read " << (before ? argv[2] : argv[1]) << "\n";
        return 2;
    }
    if (before->Width() != after->Width() || before->Height() != after->Height()) {
        std::cerr << "png_compare: the sizes differ\n";
        return 2;
    }
    const int tolerance = std::atoi(argv[3]);
    long differing = 0, beyond = 0;
    int largest = 0;
    pr::Image differences(after->Width(), after->Height());
    for (int row = 0; row < before->Height(); ++row)
        for (int x = 0; x < before->Width(); ++x) {
            const pr::Color seen = after->GetPixel(x, row);
            const int distance = ChannelDistance(before->GetPixel(x, row), seen);
            largest = std::max(largest, distance);
            differing += distance > 0;
            beyond += distance > tolerance;
            const pr::Color mark = distance > tolerance ? pr::Color(1, 0, 0)
                                   : distance > 0       ? pr::Color(1, 1, 0)
                                                        : seen * 0.3f;
            differences.SetPixel(x, row, mark.WithAlpha(1));
        }
    if (argc == 5 && !differences.SavePng(argv[4])) {
        std::cerr << "png_compare: cannot write " << argv[4] << "\n";
        return 2;
    }
    std::cout << argv[2] << ": largest channel difference " << largest << ", " << differing
              << " pixels differ, " << beyond << " by more than " << tolerance << "\n";
    return beyond == 0 ? 0 : 1;
}
