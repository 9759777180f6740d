// Writes a part of a virtual display's screen as a PNG: screen-shot SCREEN X Y WIDTH HEIGHT FILE. SCREEN is the file in
// which the display keeps its frame (its -fbdir), with 32 bits a pixel.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

int fail(const char* why) {
    std::fprintf(stderr, "screen-shot: %s\n", why);
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 7) return fail("usage: screen-shot SCREEN X Y WIDTH HEIGHT FILE");
    std::ifstream file(arguments[1], std::ios::binary);
    const std::string screen{std::istreambuf_iterator<char>(file), {}};
    if (screen.size() < 100) return fail("the screen file is too short");
    // The header's fields, in the order in which it lists them.
    const auto field = [&](int number) { return bigEndian(screen, 4 * number); };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5), littleEndian = field(7) == 0,
                        bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    if (bitsPerPixel != 32) return fail("the screen has no 32 bits a pixel");
    const int x = std::stoi(arguments[2]), y = std::stoi(arguments[3]);
    const int partWidth = std::stoi(arguments[4]), partHeight = std::stoi(arguments[5]);
    if (x < 0 || y < 0 || partWidth <= 0 || partHeight <= 0 || x + partWidth > static_cast<int>(width) ||
        y + partHeight > static_cast<int>(height))
        return fail("the part is not on the screen");
    const std::size_t pixels = headerSize + 12 * colours;
    std::vector<unsigned char> rgb;
    for (int row = y; row < y + partHeight; ++row) {
        for (int column = x; column < x + partWidth; ++column) {
            const std::size_t at = pixels + row * std::size_t{bytesPerLine} + column * 4;
            std::uint32_t pixel = bigEndian(screen, at);
            if (littleEndian) pixel = __builtin_bswap32(pixel);
            for (const int shift : {16, 8, 0})
                rgb.push_back(static_cast<unsigned char>(pixel >> shift));
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = partWidth;
    image.height = partHeight;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, arguments[6], 0, rgb.data(), 0, nullptr)) return fail(image.message);
    return 0;
}
