// A row of the tables that list pictures with a drawing function each.
#pragma once

#include <span>

#include "core/catalogue.h"

namespace qv::art::ui {

struct Picture {
    const char* name;
    int width, height;
    void (*draw)(Canvas&);
};

inline void addPictures(Catalogue& catalogue, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures)
        catalogue.picture(picture.name, picture.width, picture.height, picture.draw);
}

}  // namespace qv::art::ui
