// Many frames in one texture: each is trimmed to what it shows, packed, and listed in a property list.
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/output.h"

namespace qv::art {

class Sheet {
public:
    // Adds the frame `name` + ".png".
    void add(const std::string& name, const Canvas& picture);
    // Writes `name` + ".plist" and its texture, `name` + ".sheet.png", a name that no loose picture has.
    void write(Output& output, const std::string& name, Colors colors = Colors::Full) const;

private:
    struct Frame {
        std::string name;
        Canvas trimmed;
        Point offset;
        int sourceWidth, sourceHeight;
    };

    std::vector<Rect> pack() const;

    std::vector<Frame> frames_;
};

}  // namespace qv::art
