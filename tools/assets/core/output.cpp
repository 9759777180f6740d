#include "core/output.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace qv::art {
namespace {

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

std::string encodePng(const Canvas& picture) {
    constexpr int kQuickCompression = 3;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, kQuickCompression);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, picture.width(), picture.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t width = picture.width();
    std::vector<png_byte> row(4 * width);
    for (int y = 0; y < picture.height(); ++y) {
        unpremultiply(picture.pixels().subspan(y * width, width), row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

void Output::write(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = folder_ / name;
    {
        const std::lock_guard lock(mutex_);
        if (!written_.insert(name).second) throw std::runtime_error(name + " is made twice");
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream file(path, std::ios::binary);
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void Output::writePng(const std::string& name, const Canvas& picture) {
    write(name, encodePng(picture));
}

void Output::replaceFrom(const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path name = entry.path().lexically_relative(source);
        if (!entry.is_regular_file() || name == "README.md") continue;
        fs::create_directories((folder_ / name).parent_path());
        fs::copy_file(entry.path(), folder_ / name, fs::copy_options::overwrite_existing);
    }
}

}  // namespace qv::art
