/*
 * Stages special moves with pictures that are made hidden in the constructor. The backdrops lie on
 * the stage, while pose, banner and title belong to each fighter's own layer. enableBgSpecial()
 * darkens the scene, and the visible overlay is then the switch that lets scrollStreaks() run.
 * reset() hides everything, but does not stop running actions.
 */
#include "battle/stage/special_art.h"

#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"
#include "battle/stage/stage_rules.h"
#include "common/fonts.h"

namespace qv {
namespace {

constexpr float kStreakPeriod = 728;
constexpr float kStreakStep = 12;

Sprite* addBackdrop(Node& stage, std::string_view picture) {
    return addHidden(stage, Sprite::create(picture), 0, units(1));
}

void showAt(Node* node, Vec2 point) {
    node->setPosition(point);
    node->setVisible(true);
}

}  // namespace

SpecialArt::SpecialArt(Node& stage, BySide<Layer*> fighterLayers, Vec2 bannerScale)
    : bannerScale_(bannerScale),
      darkOverlay_(addBackdrop(stage, "dark.png")),
      specialBackground_(addBackdrop(stage, "specialBg.png")),
      streaks_{addBackdrop(stage, "BgSpecEffect.png"), addBackdrop(stage, "BgSpecEffect.png")} {
    for (Side side : kSides) {
        Node& layer = *fighterLayers[side];
        // The banner starts with no height, so that it unfolds from a line.
        sides_[side] = {addHidden(layer, Sprite::create(), 1, units(1)),
                        addHidden(layer, Sprite::create("TitleKame.png"), 10, units(1.1f, 0)),
                        addHidden(layer, Label::create(font::kHit, ""), 11, units(0.35f))};
    }
}

void SpecialArt::enableBgSpecial(Vec2 point, float stretch) {
    // The overlay follows the point only sideways; its height is fixed to the screen's centre.
    showAt(darkOverlay_, {point.x, unitsFromCentre(0, 25).y});
    for (Sprite* band : {specialBackground_, streaks_[0], streaks_[1]}) {
        band->setScale(units(1, 0.25f * stretch));
        // The second streak starts one period to the right of the first, which scrollStreaks()
        // relies on.
        showAt(band, point + units(band == streaks_[1] ? kStreakPeriod : 0, 5));
    }
}

void SpecialArt::scrollStreaks() {
    if (!isDark()) return;
    const float middle = specialBackground_->x();
    const float period = units(kStreakPeriod).x;
    // With the middle at 0, a streak that starts there stands at -732 after 61 frames, beyond
    // -728, and the next frame sets it to 728.
    for (Sprite* streak : streaks_)
        streak->setX(streak->x() >= middle - period ? streak->x() - units(kStreakStep).x : middle + period);
}

void SpecialArt::runTitleSkill(Side side, const Hero& fighter, std::string_view title, bool enlarged) {
    Label* label = sides_[side].skillTitleLabel;
    Sprite* banner = sides_[side].skillBanner;
    const Vec2 place = fighter.position() + units((enlarged ? 30 : 20) * designScale(fighter).x, enlarged ? 100 : 80);
    label->setText(title);
    showAt(label, place);
    showAt(banner, place);

    const float facing = fighter.facing();
    // Drops what is left of an earlier title, whose pending step would otherwise hide the new
    // label too soon.
    banner->stopAllActions();
    // Unfolds in 0.1 seconds, hides the label 1.1 seconds later and folds up to no height, ready
    // for the next title. The sign of `facing` mirrors the banner but not the text.
    banner->runAction(act::sequence({act::scaleTo(0.1f, units(facing * bannerScale_.x, bannerScale_.y)),
                                     act::after(1.1f, [label] { label->setVisible(false); }),
                                     act::scaleTo(0.1f, units(facing * 0.5f, 0))}));
}

// The pose slides in from behind: for a player facing right from 250 units to 140 units left of
// the fighter, in 1.2 seconds. It stays there until hidePose() or reset().
void SpecialArt::moveAvA(Side side, const Hero& fighter) {
    const float facing = fighter.facing();
    const float stopsBehind = side == Side::Hero ? 140 : 120;
    const float seconds = side == Side::Enemy && facing < 0 ? 1.0f : 1.2f;
    Sprite* pose = sides_[side].beamPose;
    pose->setFrame(fighterFrameName(fighter.avString(), "kame", 2));
    pose->setScale(units(1.25f * facing, 1.25f));
    showAt(pose, fighter.position() - units(250 * facing, 50));
    pose->runAction(act::moveTo(seconds, fighter.position() - units(stopsBehind * facing, 50)));
}

void SpecialArt::hidePose(Side side) {
    sides_[side].beamPose->setVisible(false);
}

void SpecialArt::reset() {
    for (Sprite* backdrop : {darkOverlay_, specialBackground_, streaks_[0], streaks_[1]})
        backdrop->setVisible(false);
    for (Side side : kSides) {
        sides_[side].skillTitleLabel->setVisible(false);
        sides_[side].skillBanner->setVisible(false);
        hidePose(side);
    }
}

}  // namespace qv
