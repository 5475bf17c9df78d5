// Checks a screenshot the program wrote: the file exists, is a PNG of the expected size, and is
// not one flat colour. Used by the whole-program tests; prints why it fails.
#include "platform/render/Image.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: png_check FILE WIDTH HEIGHT\n";
        return 2;
    }
    std::optional<pr::Image> image = pr::Image::Load(argv[1]);
    if (!image) {
        std::cerr << "png_check: cannot read " << argv[1] << "\n";
        return 1;
    }
    int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (image->Width() != width || image->Height() != height) {
        std::cerr << "png_check: " << argv[1] << " is " << image->Width() << " x " << image->Height()
                  << ", not " << width << " x " << height << "\n";
        return 1;
    }
    pr::Color first = image->GetPixel(0, 0);
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            if (image->GetPixel(x, y).ToHex(true) != first.ToHex(true)) return 0;
    std::cerr << "png_check: " << argv[1] << " is one flat colour " << first.ToHex(true) << "\n";
    return 1;
}
