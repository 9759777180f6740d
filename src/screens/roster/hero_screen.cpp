/*
 * Builds the parts shared by the two hero screens and moves the guide on, both in the running
 * screen and in the saved state.
 */
#include "screens/roster/hero_screen.h"

#include "common/guide_overlay.h"
#include "common/left_column.h"

namespace qv {

void HeroScreen::addBackdrop() {
    addSprite("BgSceen.png", {});
    addSprite("BgHeroSelect.png", {{170, 60}});
    addSprite("BarMenu.png", column::kBar);
}

void HeroScreen::addPortrait(std::string_view picture, std::string_view stars) {
    avatarSprite_ = addSprite(picture, column::kCard);
    starSprite_ = addSprite(stars, column::kStars);
}

void HeroScreen::addGuide() {
    guide_ = add<GuideOverlay>({.textAt = {0, 280}});
}

// Both copies must change together: a screen reads the saved step only when it is constructed.
void HeroScreen::advanceGuide(GuideStep step) {
    guideStep_ = step;
    saved::guideStep.set(step);
}

}  // namespace qv
