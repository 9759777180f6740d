/*
 * Looks up pictures by name and hands out pointers to frames in one cache. file() makes a frame of
 * a whole PNG from its header alone, while addSheet() reads a property list and adds a frame for
 * each entry, for frame() to find. A sheet therefore has to be added before its frames are asked
 * for: a name that comes too early is reported as missing and gets a blank frame, which the sheet
 * fills in place if it is added later.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/name_map.h"

namespace qv::pictures {
namespace {

struct PictureFile {
    Texture texture;
    SpriteFrame whole;
};

struct Cache {
    NameMap<PictureFile> files;
    NameMap<SpriteFrame> frames;
    NameMap<Texture> cutOuts;  // By frame name.
    NameMap<bool> sheets;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// Reads the size from the header of a PNG file, without decoding it.
bool readSize(Texture& texture) {
    constexpr int kLargestSide = 16384;
    std::array<char, 26> header{};
    if (!files::assetExists(texture.file)) return false;
    if (!std::ifstream(files::assetPath(texture.file), std::ios::binary).read(header.data(), header.size()))
        return false;
    if (std::memcmp(header.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    const auto numberAt = [&](size_t at) {
        unsigned number = 0;
        for (size_t i = at; i < at + 4; ++i)
            number = number << 8 | static_cast<unsigned char>(header[i]);
        // The highest byte comes first: 0, 0, 2, 128 make 640. A side beyond the limit reads as 0,
        // which fails the check at the end.
        return number <= kLargestSide ? static_cast<int>(number) : 0;
    };
    // After the PNG signature comes the IHDR chunk: width at byte 16, height at 20, colour type at
    // 25, where 3 means a palette.
    texture.width = numberAt(16);
    texture.height = numberAt(20);
    texture.indexed = header[25] == 3;
    return texture.width > 0 && texture.height > 0;
}

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    // In a property list each key is followed by its value. A lacking key gives an empty node, in
    // which further lookups find nothing.
    for (pugi::xml_node entry : dictionary.children("key"))
        if (key == entry.child_value()) return entry.next_sibling();
    return {};
}

// The numbers in a text such as "{{2,4},{60,80}}". Those that are lacking read as 0.
std::array<float, 4> numbersIn(std::string_view text) {
    std::array<float, 4> numbers{};
    const char* at = text.data();
    const char* end = at + text.size();
    for (size_t found = 0; found < numbers.size() && at < end;) {
        const auto [next, error] = std::from_chars(at, end, numbers[found]);
        if (error == std::errc{}) ++found;
        // Steps over one character where no number starts: in "{{2,4}" the braces and the comma
        // are passed, 2 and 4 are kept.
        at = error == std::errc{} ? next : at + 1;
    }
    return numbers;
}

void readFrame(pugi::xml_node entry, const Texture* texture, SpriteFrame& frame) {
    const auto [x, y, width, height] = numbersIn(valueOf(entry, "frame").child_value());
    const auto offset = numbersIn(valueOf(entry, "offset").child_value());
    const auto source = numbersIn(valueOf(entry, "sourceSize").child_value());
    // The offset runs from middle to middle: a width of 60 in a source of 100 with offset 5 gives
    // 20 + 5, so the box spans 25 to 85.
    const float left = (source[0] - width) / 2 + offset[0];
    const float bottom = (source[1] - height) / 2 + offset[1];
    frame.texture = texture;
    // From the middle of the first texel to the middle of the last, so that filtering never reaches the neighbours.
    frame.area = {x + 0.5f, y + 0.5f, width - 1, height - 1};
    frame.size = {source[0], source[1]};
    frame.box = {left, bottom, left + width, bottom + height};
    if (!texture || !texture->indexed) return;

    const auto whole = [](float number, int most) {
        // Limited before the cast, since a float too large for an int must not be converted.
        return number > 0 ? static_cast<int>(std::min<float>(number, most)) : 0;
    };
    Texture& cutOut = cache().cutOuts[frame.name];
    cutOut = {.file = texture->file,
              .width = whole(width, texture->width),
              .height = whole(height, texture->height),
              .cutFrom = texture,
              .cutX = whole(x, texture->width),
              .cutY = whole(y, texture->height)};
    frame.texture = &cutOut;
    // The cut-out holds this frame alone, so the area starts at 0 and needs no inset.
    frame.area = {0, 0, width, height};
}

bool readSheet(std::string_view name) {
    const std::optional<std::string> text = files::readAsset(name);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) return false;
    const pugi::xml_node root = document.child("plist").child("dict");
    const std::string_view textureName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    if (textureName.empty()) return false;

    // An unreadable texture is reported by file(); the sheet still counts as read and its frames
    // get their sizes.
    const Texture* texture = file(files::beside(name, textureName))->texture;
    for (pugi::xml_node key : valueOf(root, "frames").children("key")) {
        SpriteFrame& frame = cache().frames[key.child_value()];
        // Set before readFrame(), which files the cut-out under this name.
        frame.name = key.child_value();
        readFrame(key.next_sibling(), texture, frame);
    }
    return true;
}

}  // namespace

const SpriteFrame* file(std::string_view name) {
    const auto load = [name](PictureFile& picture) {
        picture.whole.name = picture.texture.file = name;
        if (!readSize(picture.texture)) return reportMissingAsset(name);
        const auto width = static_cast<float>(picture.texture.width);
        const auto height = static_cast<float>(picture.texture.height);
        // Points into the same cache entry, which works because the entry never moves.
        picture.whole.texture = &picture.texture;
        picture.whole.area = {0, 0, width, height};
        picture.whole.size = {width, height};
        picture.whole.box = {0, 0, width, height};
    };
    return &cache().files.findOrMake(name, load).whole;
}

const SpriteFrame* frame(std::string_view name) {
    return &cache().frames.findOrMake(name, [name](SpriteFrame& missing) {
        missing.name = name;
        reportMissingAsset(name);
    });
}

void addSheet(std::string_view name) {
    cache().sheets.findOrMake(name, [name](bool& readable) {
        readable = readSheet(name);
        if (!readable) reportMissingAsset(name);
    });
}

}  // namespace qv::pictures
