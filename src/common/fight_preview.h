// What the story's and the arena's detail panels tell of a fight: the enemy, its strength and what a win brings.
#pragma once

#include "common/folding_panel.h"

namespace qv {

class FightPreview {
public:
    struct Layout {
        float y;  // Of the line of points; all but the avatar stands at fixed distances from it.
        float avatarY;
        int z;
    };

    struct Contents {
        std::string_view avatar;
        bool isBoss;
        int overAll;
        int points;
        int honors;
        std::string_view drop;
    };

    // Its nodes are shown with the open panel.
    FightPreview(Screen& screen, FoldingPanel& panel, const Layout& layout);

    void show(const Contents& contents) const;

private:
    float y_;
    Sprite* backdrop_;
    Sprite* avatar_;
    Sprite* drop_;
    Label* overAll_;
    Label* points_;
    Label* honors_;
    Sprite* honorsIcon_;
};

}  // namespace qv
