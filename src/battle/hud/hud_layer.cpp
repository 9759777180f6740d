// The HUD's displays: avatars, bars, hit counter and banner.
#include "battle/hud/hud_layer.h"

#include <string>

#include "battle/hud/battle_units.h"
#include "common/fonts.h"
#include "common/hero_pictures.h"
#include "data/saved.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr int kBarZ = 4;
constexpr int kAvatarZ = 5;
constexpr int kBannerZ = 10;
constexpr int kHandZ = 200;

constexpr Gauge::Look kHealthLook{"HpBar.png", {0.36f, 0.6f}, 0.55f, 100};
constexpr Gauge::Look kEnergyLook{"ExpBar.png", {0.301f, 0.301f}, 0.29f, 0};

// Where a part of a side's display slides to, and how long that takes.
struct Slot {
    float fromMiddle;
    float height;
    float seconds;
};
// On the hero's side the avatar ends 80 units left of the middle and 254 up. The rising times let
// avatar, health and energy arrive one after the other.
constexpr Slot kAvatarSlot{80, 254, 0.65f};
constexpr Slot kHealthSlot{172, 264, 0.75f};
constexpr Slot kEnergySlot{162, 248, 0.85f};

float outwards(Side side) {
    return side == Side::Hero ? -1 : 1;
}

Vec2 startOf(const Slot& slot, Side side) {
    // A full screen width from the middle, so half a width past the edge: on a screen 534 wide the
    // hero's side starts at 267 - 534 = -267. The height is the slot's own, so that slideIn moves
    // level.
    return unitsFromBottomCentre(0, slot.height) + Vec2{outwards(side) * director().visibleSize().width, 0};
}

void slideIn(Node* node, const Slot& slot, Side side) {
    node->runAction(act::moveTo(slot.seconds, unitsFromBottomCentre(outwards(side) * slot.fromMiddle, slot.height)));
}

const char* bannerOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::YouWin: return "Victory.png";
        case Verdict::GameOver: return "Defeat.png";
        case Verdict::TimeOut: break;
    }
    return "TimeOutText.png";
}

void flash(Label* label) {
    label->setVisible(true);
    // A hit during the last flash would otherwise be hidden by the older sequence. Both new
    // sequences last 0.7 s.
    label->stopAllActions();
    label->runAction(act::sequence({act::fadeIn(0.07f), act::delay(0.53f), act::fadeOut(0.1f), act::hide()}));
    label->runAction(
        act::sequence({act::scaleTo(0.1f, units(0.6f)), act::delay(0.3f), act::scaleTo(0.3f, units(0.45f))}));
}

}  // namespace

// Builds the displays out of sight: avatars and bars wait beyond the edges until moveBar, and the
// hit labels stay hidden until a hit. setDelegates must follow before a finger touches the pad or
// a button.
HudLayer::HudLayer() {
    dPad = addChild(ActionDPad::dPadWithPrefix("dpad"));
    dPad->setPosition(layout::at({-470, -220}));
    dPad->setScale(units(0.25f));
    dPad->setOpacity(kControlOpacity);

    const std::string heroId = saved::pickHero.get();
    setAvatarHero(heroId, saved::enemyHero.get());
    for (Side side : kSides)
        createBars(side);
    setButtonHero(heroId);

    hitLabel_ = createHitLabel("xHit");
    hitLabel_->setAnchor({1, 0.5f});
    hitNumberLabel_ = createHitLabel("0");

    tutorialHand_.emplace(
        *this, PointingHand::Options{PointingHand::Motion::Appear, unitsFromCentre(-230, 40), units(0.68f), kHandZ});
}

void HudLayer::pointAt(HudButtonTag tag) {
    ActionButton* button = buttonFor(tag);
    button->setVisible(true);
    // Below the word of a button, but the combo button's word is too near the screen's bottom edge: the hand points at
    // it from its right.
    tutorialHand_->pointBeside(*button, tag == HudButtonTag::Combo ? units(29, -10) : units(10, -20));
}

void HudLayer::offer(HudButtonTag button, Vec2 place) {
    buttonFor(button)->placeWithRing(place);
    pointAt(button);
}

void HudLayer::slideHand(Vec2 fromPad, Vec2 way) {
    // Counted from where the pad stands now, which is off the screen while the controls are
    // locked.
    tutorialHand_->slide(dPad->position() + fromPad, way);
}

void HudLayer::hideHand() {
    tutorialHand_->hide();
}

void HudLayer::setAvatarHero(std::string_view heroId, std::string_view enemyId) {
    for (Side side : kSides) {
        // A reference, so that the new sprite is stored in sides_, where moveBar and
        // setTranFromAvatar find it.
        Sprite*& avatar = sides_[side].avatar;
        avatar = addChild(Sprite::create(avatarPicture(side == Side::Hero ? heroId : enemyId)), kAvatarZ);
        avatar->setScale(units(0.4f));
        avatar->setPosition(startOf(kAvatarSlot, side));
    }
}

void HudLayer::createBars(Side side) {
    SideDisplay& display = sides_[side];
    display.hp = addChild(Gauge::create(kHealthLook, side), kBarZ);
    display.hp->setPosition(startOf(kHealthSlot, side));
    display.mp = addChild(Gauge::create(kEnergyLook, side), kBarZ);
    display.mp->setPosition(startOf(kEnergySlot, side));
}

Label* HudLayer::createHitLabel(std::string_view text) {
    Label* label = addChild(Label::create(font::kCombo, text));
    label->setVisible(false);
    // Scale and opacity start at 0, so that flash lets the first hit grow and fade in from
    // nothing.
    label->setScale(0);
    label->setOpacity(0);
    return label;
}

void HudLayer::setDelegates(ActionDPadDelegate* pad, ActionButtonDelegate* button) {
    dPad->delegate = pad;
    for (ActionButton* each : buttons_)
        each->delegate = button;
}

void HudLayer::addMp(Side side, float points) {
    // Points become a share of maxMp, which must not be 0: 30 points of 200 add 15 %.
    setMpPercentage(side, mpPercentage(side) + points / sides_[side].mana.maxMp * 100);
}

// Unlike addMp, leaves a trail on the bar. The ring is refreshed for either side, but
// missingForSkill reads the hero's figures only, so the enemy's spending does not change it.
void HudLayer::spendMp(Side side, float points) {
    sides_[side].mp->setWithTrail(mpPercentage(side) - points / sides_[side].mana.maxMp * 100);
    refreshSkillMenuRing();
}

void HudLayer::setMpPercentage(Side side, float percent) {
    sides_[side].mp->setAtOnce(percent);
    refreshSkillMenuRing();
}

float HudLayer::missingForSkill(int skill) const {
    const ManaFigures& mana = sides_.hero.mana;
    const float points = mana.maxMp * heroMpPercentage() / 100;
    const float cost = mana.skillCosts[skill - 1];
    // With maxMp 200 and a bar at 30 % there are 60 points; a cost of 80 then lacks 100 - 75 = 25
    // %. A cost of 0 returns before the division.
    return cost <= points ? 0 : 100 - 100 * points / cost;
}

void HudLayer::refreshSkillMenuRing() {
    // The menu opens once the first skill can be paid. isEnable is set here too, as a locked
    // button's update does not run its Gate rule.
    skillMenuBt->ring->setPercentage(missingForSkill(1));
    skillMenuBt->isEnable = skillMenuBt->ring->percentage() < 1;
}

void HudLayer::setTranFromAvatar(std::string_view formId) {
    sides_.hero.avatar->setPicture(avatarPicture(formId));
}

void HudLayer::moveBar() {
    for (Side side : kSides) {
        slideIn(sides_[side].avatar, kAvatarSlot, side);
        slideIn(sides_[side].hp, kHealthSlot, side);
        slideIn(sides_[side].mp, kEnergySlot, side);
    }
}

void HudLayer::setBarsVisible(bool visible) {
    for (Side side : kSides) {
        sides_[side].avatar->setVisible(visible);
        sides_[side].hp->setVisible(visible);
        sides_[side].mp->setVisible(visible);
    }
}

void HudLayer::showHitWithValue(int count, Side attacker) {
    const Size screen = director().visibleSize();
    const Vec2 place = Vec2{(attacker == Side::Enemy ? 0.65f : 0.15f) * screen.width, screen.height} - units(0, 140);
    hitNumberLabel_->setText(std::to_string(count));
    hitNumberLabel_->setPosition(place);
    hitLabel_->setPosition(place + units(110, 0));
    flash(hitNumberLabel_);
    flash(hitLabel_);
}

void HudLayer::showMessage(Verdict verdict) {
    // At most one banner: a second verdict replaces the first and starts its own slide.
    if (bannerSprite_) bannerSprite_->removeFromParent();
    bannerSprite_ = addChild(Sprite::create(bannerOf(verdict)), kBannerZ);
    bannerSprite_->setScale(units(0.5f));
    const Vec2 rest = unitsFromCentre(0, -100);
    // Starts past the right edge at the height of its rest, so the first move is level. It then
    // waits 1.8 s and drifts to the centre while shrinking; the whole takes 4.5 s.
    bannerSprite_->setPosition(director().visibleSize().width + bannerSprite_->contentSize().width / 2, rest.y);
    bannerSprite_->runAction(
        act::sequence({act::moveTo(0.2f, rest), act::delay(1.8f),
                       act::spawn({act::moveTo(2.5f, unitsFromCentre(0, 0)), act::scaleTo(2.5f, units(0.35f))})}));
}

}  // namespace qv
