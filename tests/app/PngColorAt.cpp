// Checks the colour of a screenshot at given points: each point's pixel (x, y from the top left)
// must be within the tolerance (channel steps out of 255) of its expected colour. Used by the
// window tests to find a panel or a strip where it belongs; prints each point it reads.
#include "platform/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

int ChannelDistance(const pr::Color& a, const pr::Color& b) {
    const int steps[] = {std::abs(a.RByte() - b.RByte()), std::abs(a.GByte() - b.GByte()),
                         std::abs(a.BByte() - b.BByte())};
    return *std::max_element(std::begin(steps), std::end(steps));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 3) % 3 != 0) {
        std::cerr << "usage: png_color_at FILE TOLERANCE X Y RRGGBB [X Y RRGGBB ...]\n";
        return 2;
    }
    std::optional<pr::Image> image = pr::Image::Load(argv[1]);
    if (!image) {
        std::cerr << "png_color_at: cannot read " << argv[1] << "\n";
        return 2;
    }
    const int tolerance = std::atoi(argv[2]);
    bool allMatch = true;
    for (int arg = 3; arg + 2 < argc; arg += 3) {
        const int x = std::atoi(argv[arg]), y = std::atoi(argv[arg + 1]);
        const std::optional<pr::Color> expected = pr::Color::FromHex(argv[arg + 2]);
        if (!expected || x < 0 || y < 0 || x >= image->Width() || y >= image->Height()) {
            std::cerr << "png_color_at: bad point " << x << "," << y << " " << argv[arg + 2] << "\n";
            return 2;
        }
        const pr::Color found = image->GetPixel(x, y);
        const bool match = ChannelDistance(found, *expected) <= tolerance;
        std::cout << x << "," << y << ": " << found.ToHex() << (match ? " matches " : " is not ")
                  << argv[arg + 2] << "\n";
        allMatch = allMatch && match;
    }
    return allMatch ? 0 : 1;
}
