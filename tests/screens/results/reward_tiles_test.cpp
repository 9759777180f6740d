// The result screens write the amount of a currency over the top of its heap's tile.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/asset_pixels.h"

namespace qv {
namespace {

// The highest row, as a share of the height, where the middle of the tile shows a token of the heap.
double tokenTop(const AssetPixels& picture, const std::function<bool(Rgba)>& isToken) {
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
            const AssetPixels picture = readAssetPixels(name);
            ASSERT_GT(picture.width, 0) << name;
            EXPECT_GT(tokenTop(picture, isToken), kAmountFoot) << name;
        }
}

}  // namespace
}  // namespace qv
