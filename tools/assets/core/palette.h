// Reduces a picture to 256 colours, which cel-shaded figures bear well and which makes their files a third the size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qv::art {

struct IndexedPixels {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
};

// Pixels and palette are premultiplied 0xAARRGGBB. Clear pixels stay clear, and opaque ones opaque.
IndexedPixels reduceColors(std::span<const std::uint32_t> pixels);

}  // namespace qv::art
