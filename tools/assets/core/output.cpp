/*
 * Encodes canvases as PNG in memory and writes files under one folder. Premultiplied pixels become
 * straight RGBA, or a palette with one index per pixel, and the bytes then go to `write`, which
 * refuses a name already used. Encoding and file writing run outside the lock, so threads wait for
 * each other only over names and folders. `replaceFrom` goes around the record of names, and so
 * can overwrite what was generated.
 */
#include "core/output.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/palette.h"

namespace qv::art {
namespace {

// PNG wants straight alpha, in the order R, G, B, A. Adding half of alpha rounds to the nearest:
// 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 is kept away from the division, and the
// cap holds a value above its alpha to 255.
void unpremultiply(std::span<const std::uint32_t> pixels, png_byte* out) {
    for (std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (int shift : {16, 8, 0}) {
            const std::uint32_t value = pixel >> shift & 255;
            *out++ = alpha == 0 || alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
}

void setPalette(png_structp png, png_infop info, const std::vector<std::uint32_t>& palette) {
    std::vector<png_color> colors;
    std::vector<png_byte> alphas;
    for (const std::uint32_t& entry : palette) {
        png_byte rgba[4];
        unpremultiply({&entry, 1}, rgba);
        colors.push_back({rgba[0], rgba[1], rgba[2]});
        alphas.push_back(rgba[3]);
    }
    // PNG keeps the palette's alpha in a chunk of its own, matched to the colours by position.
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
}

std::string encodePng(const Canvas& picture, Colors colors) {
    constexpr int kQuickCompression = 4;
    const bool indexed = colors == Colors::Indexed;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, kQuickCompression);
    // Sub stores differences from the pixel to the left, which suits colour channels; indices are
    // mere labels, whose differences mean little.
    png_set_filter(png, 0, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    png_set_IHDR(png, info, picture.width(), picture.height(), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    std::vector<png_byte> rows;
    if (indexed) {
        IndexedPixels reduced = reduceColors(picture.pixels());
        setPalette(png, info, reduced.palette);
        rows = std::move(reduced.indices);
    } else {
        rows.resize(4 * picture.pixels().size());
        unpremultiply(picture.pixels(), rows.data());
    }
    // The header and palette must be set by now, as this writes them ahead of the rows.
    png_write_info(png, info);
    // The step is one row in bytes: the width for indices, four times that for RGBA.
    for (std::size_t start = 0; start < rows.size(); start += rows.size() / picture.height())
        png_write_row(png, &rows[start]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

void Output::write(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = folder_ / name;
    {
        const std::lock_guard lock(mutex_);
        // The name is claimed before the file is opened, so two threads cannot write it at once.
        // It stays claimed if writing fails.
        if (!written_.insert(name).second) throw std::runtime_error(name + " is made twice");
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream file(path, std::ios::binary);
    // Flushing makes a late write error show before the check.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void Output::writePng(const std::string& name, const Canvas& picture, Colors colors) {
    write(name, encodePng(picture, colors));
}

void Output::replaceFrom(const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path name = entry.path().lexically_relative(source);
        // The path is relative to `source`, so only the README.md at its top is left out.
        if (!entry.is_regular_file() || name == "README.md") continue;
        fs::create_directories((folder_ / name).parent_path());
        fs::copy_file(entry.path(), folder_ / name, fs::copy_options::overwrite_existing);
    }
}

}  // namespace qv::art
