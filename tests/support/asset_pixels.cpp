/*
 * Decodes a PNG asset into RGBA pixels through libpng's simplified API.
 */
#include "support/asset_pixels.h"

#include <png.h>

#include "engine/files.h"

namespace qv {

AssetPixels readAssetPixels(const std::string& name) {
    png_image image{.version = PNG_IMAGE_VERSION};
    AssetPixels picture;
    if (!png_image_begin_read_from_file(&image, files::assetPath(name).c_str())) return picture;
    // The format must be set before PNG_IMAGE_SIZE, which computes the bytes from it.
    image.format = PNG_FORMAT_RGBA;
    picture.pixels.resize(PNG_IMAGE_SIZE(image) / sizeof(Rgba));
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        // Set after a full decode, so a broken file keeps size 0.
        picture.width = static_cast<int>(image.width);
        picture.height = static_cast<int>(image.height);
    }
    png_image_free(&image);
    return picture;
}

}  // namespace qv
