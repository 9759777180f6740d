/*
 * Cuts a picture's colours to at most 256 by splitting groups of them. Equal pixels are first
 * counted into weighted shades, held in one array. Each group is a span of that array, split in
 * place at the mean of its most varied channel, so the array must outlive the groups. A final
 * group gives one palette entry, its weighted average, and its shades map to that entry's index.
 */
#include "core/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace qv::art {
namespace {

constexpr std::size_t kPaletteSize = 256;

struct Shade {
    std::uint32_t color;
    double weight;

    int level(int channel) const { return static_cast<int>(color >> 8 * channel & 255); }
};

// Shades that will share one entry of the palette, and the channel in which they differ most.
struct Group {
    // The error is the weighted sum of squared distances from the mean. Level 0 with weight 3 and
    // level 100 with weight 1 have the mean 25 and the error 10000 - 100 * 25 = 7500. `members`
    // must not be empty, or the mean divides by 0.
    explicit Group(std::span<Shade> members) : shades(members) {
        for (int channel = 0; channel < 4; ++channel) {
            double weight = 0, sum = 0, squares = 0;
            for (const Shade& shade : shades) {
                weight += shade.weight;
                sum += shade.weight * shade.level(channel);
                squares += shade.weight * shade.level(channel) * shade.level(channel);
            }
            mean[channel] = sum / weight;
            const double spread = squares - sum * mean[channel];
            if (spread <= error) continue;
            error = spread;
            widest = channel;
        }
    }

    std::span<Shade> shades;
    std::array<double, 4> mean{};
    double error = 0;
    int widest = 0;
};

std::vector<Shade> countShades(std::span<const std::uint32_t> pixels) {
    std::unordered_map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : pixels)
        ++counts[pixel];
    std::vector<Shade> shades;
    shades.reserve(counts.size());
    for (const auto& [color, count] : counts)
        shades.push_back({color, 1.0 * count});
    // The map has no fixed order, so sorting makes the result repeatable. It also puts alpha, the
    // top byte, in rising order, which the first split by alpha needs.
    std::ranges::sort(shades, {}, &Shade::color);
    return shades;
}

// Starts from the clear, the translucent and the opaque, and halves the most varied group until the palette is full.
std::vector<Group> groupShades(std::vector<Shade>& shades) {
    std::vector<Group> groups;
    auto first = shades.begin();
    // Later splits stay inside these groups, so averaging never mixes clear or opaque shades with
    // translucent ones.
    for (int alphaLimit : {0, 254, 255}) {
        const auto last =
            std::find_if(first, shades.end(), [&](const Shade& shade) { return shade.level(3) > alphaLimit; });
        if (first != last) groups.emplace_back(std::span(first, last));
        first = last;
    }
    while (groups.size() < kPaletteSize) {
        Group& worst = *std::ranges::max_element(groups, {}, &Group::error);
        const auto upper = std::ranges::stable_partition(
            worst.shades, [&](const Shade& shade) { return shade.level(worst.widest) <= worst.mean[worst.widest]; });
        // Nothing is left to split when all shades lie on one side of the mean, as in a group of
        // one; a picture with few colours ends here.
        if (upper.empty() || upper.size() == worst.shades.size()) break;
        // This must come before the growth of `groups`, which may move its elements and leave
        // `worst` dangling. `upper` points into the shades and is unaffected.
        worst = Group(worst.shades.first(worst.shades.size() - upper.size()));
        groups.emplace_back(std::span(upper.begin(), upper.end()));
    }
    return groups;
}

}  // namespace

IndexedPixels reduceColors(std::span<const std::uint32_t> pixels) {
    std::vector<Shade> shades = countShades(pixels);
    IndexedPixels result;
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    for (const Group& group : groupShades(shades)) {
        // The palette's present size is the index that this group's colour gets below.
        for (const Shade& shade : group.shades)
            indexOf[shade.color] = static_cast<std::uint8_t>(result.palette.size());
        std::uint32_t color = 0;
        for (int channel = 0; channel < 4; ++channel)
            color |= static_cast<std::uint32_t>(std::lround(group.mean[channel])) << 8 * channel;
        result.palette.push_back(color);
    }
    result.indices.reserve(pixels.size());
    for (std::uint32_t pixel : pixels)
        result.indices.push_back(indexOf[pixel]);
    return result;
}

}  // namespace qv::art
