// The pixels of a picture file among the built assets, as the tests read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct AssetPixels {
    int width = 0, height = 0;  // 0 when the file cannot be read.
    std::vector<Rgba> pixels;   // Row by row from the top.
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

AssetPixels readAssetPixels(const std::string& name);

}  // namespace qv
