// The cache of picture files and sheet frames. It knows names and sizes; the renderer loads the pixels when they are
// needed. Frames are never freed or moved, so a pointer to one is good for ever.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace qv {

// What the renderer loads as one piece: a picture file, or one frame cut out of a file.
//
// Sheets of 256 colours are the fighters'. They are large and show one frame at a time, so the renderer keeps them at
// a byte a pixel and cuts out only the frames that are being drawn.
struct Texture {
    std::string file;
    int width = 0;
    int height = 0;
    bool indexed = false;
    const Texture* cutFrom = nullptr;
    int cutX = 0;
    int cutY = 0;
};

// A part of a texture in pixels, counted from its top left corner.
struct TextureArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// A whole picture file, or one frame of a sheet.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;  // Null when the asset is missing: nothing is drawn.
    TextureArea area;
    Size size;  // Before trimming.
    Rect box;   // Where the trimmed pixels lie within `size`.
};

namespace pictures {

// None of these returns null: what is missing is reported once and gives a frame that draws nothing.
const SpriteFrame* file(std::string_view name);
// A frame of any sheet added so far.
const SpriteFrame* frame(std::string_view name);

// Makes the frames of a ".plist" sheet known. Adding a sheet again is cheap and changes nothing.
void addSheet(std::string_view name);

}  // namespace pictures
}  // namespace qv
