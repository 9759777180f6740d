// What the roster and the stat screen have in common: the backdrop, the hero's portrait and the state of the guide.
#pragma once

#include <string>

#include "common/screen.h"
#include "data/saved.h"

namespace qv {

class CurrencyBar;
class GuideOverlay;
class MessageBox;

class HeroScreen : public Screen {
protected:
    explicit HeroScreen(Origin origin) : origin_(origin) {}

    void addBackdrop();
    void addPortrait(std::string_view picture, std::string_view stars);
    void addGuide();
    bool isGuidedFrom(GuideStep first) const { return guideStep_ >= first && guideStep_ <= GuideStep::FirstFight; }
    void advanceGuide(GuideStep step);

    Origin origin_;
    GuideStep guideStep_ = saved::guideStep.get();
    std::string heroName_ = saved::lastHero.get();

    Sprite* avatarSprite_ = nullptr;
    Sprite* starSprite_ = nullptr;
    CurrencyBar* currencyBar_ = nullptr;
    MessageBox* message_ = nullptr;
    GuideOverlay* guide_ = nullptr;  // Null outside the guide.
};

}  // namespace qv
