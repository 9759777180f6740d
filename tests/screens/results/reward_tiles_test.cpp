// The result screens write the amount of a currency over the top of its heap's tile.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/files.h"

namespace qv {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture read(const std::string& name) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Picture picture;
    if (!png_image_begin_read_from_file(&image, files::assetPath(name).c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    picture.pixels.resize(PNG_IMAGE_SIZE(image) / sizeof(Rgba));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        picture.width = static_cast<int>(image.width);
        picture.height = static_cast<int>(image.height);
    }
    png_image_free(&image);
    return picture;
}

// The highest row, as a share of the height, where the middle of the tile shows a token of the heap.
double tokenTop(const Picture& picture, const std::function<bool(Rgba)>& isToken) {
    for (int y = picture.height / 12; y < picture.height; ++y)
        for (int x = picture.width / 5; x < picture.width * 4 / 5; ++x)
            if (picture.at(x, y).a > 127 && isToken(picture.at(x, y))) return static_cast<double>(y) / picture.height;
    return 1;
}

bool green(Rgba c) {
    return c.g > 150 && c.r < 140 && c.g > c.b;
}

bool blue(Rgba c) {
    return c.b > 180 && c.r < 150 && c.b > c.g;
}

bool gold(Rgba c) {
    return c.r > 200 && c.g > 140 && c.b < 110;
}

TEST(RewardTiles, LeaveTheTopOfTheTileToTheAmount) {
    // The amount's figures reach down to about a third of the tile.
    constexpr double kAmountFoot = 0.35;
    const struct {
        const char* heap;
        int sizes;
        bool (*isToken)(Rgba);
    } kHeaps[] = {{"GemShop", 4, green}, {"PointShop", 4, blue}, {"HonorShop", 6, gold}};
    for (const auto& [heap, sizes, isToken] : kHeaps)
        for (int size = 1; size <= sizes; ++size) {
            const std::string name = heap + std::to_string(size) + ".png";
            const Picture picture = read(name);
            ASSERT_GT(picture.width, 0) << name;
            EXPECT_GT(tokenTop(picture, isToken), kAmountFoot) << name;
        }
}

}  // namespace
}  // namespace qv
