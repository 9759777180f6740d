// How a special move is staged: the scenery darkens behind a band of streaks, a title unfolds beside the fighter, and a
// large picture of it slides in. All of it stays until reset().
#pragma once

#include <array>
#include <string_view>

#include "battle/fighter/hero.h"
#include "common/side.h"
#include "engine/label.h"

namespace qv {

class SpecialArt {
public:
    // `bannerScale` is that of the unfolded title banner, in battle units.
    SpecialArt(Node& stage, BySide<Layer*> fighterLayers, Vec2 bannerScale);

    // `stretch` multiplies the band's height.
    void enableBgSpecial(Vec2 point, float stretch = 1);
    bool isDark() const { return darkOverlay_->isVisible(); }
    // Once a frame.
    void scrollStreaks();

    // `enlarged` moves the title out of the way of a fighter that has grown for its third skill.
    void runTitleSkill(Side side, const Hero& fighter, std::string_view title, bool enlarged);
    void moveAvA(Side side, const Hero& fighter);
    void hidePose(Side side);

    void reset();

private:
    struct FighterArt {
        Sprite* beamPose = nullptr;
        Sprite* skillBanner = nullptr;
        Label* skillTitleLabel = nullptr;
    };

    Vec2 bannerScale_;
    Sprite* darkOverlay_;
    Sprite* specialBackground_;
    std::array<Sprite*, 2> streaks_;
    BySide<FighterArt> sides_;
};

}  // namespace qv
