// The HUD's buttons, and which of them stands where: they share a few places round the fight button.
#include <fmt/core.h>

#include <algorithm>

#include "battle/hud/battle_units.h"
#include "battle/hud/hud_layer.h"

namespace qv {
namespace {

constexpr int kButtonZ = 1;
constexpr int kRingZ = 2;
constexpr int kOverlayZ = 3;

// The others have three transformations at most.
constexpr std::string_view kHeroesWithFiveTransformations[] = {"Goku",       "GokuOzt1",   "GokuOzt2",   "GokuOzt3",
                                                               "GokuOzt4",   "GokuOzt5",   "Vegeta",     "VegetaOzt1",
                                                               "VegetaOzt2", "VegetaOzt3", "VegetaOzt4", "VegetaOzt5"};

// The places round the fight button, which follow from a button's radius and the space between two.
struct Places {
    float radius;
    float space;

    // One radius from the right and the bottom edge; the other places count from here. With radius
    // 45 and space 15, smallShot lies 90 to the left of it and 4.5 below.
    Vec2 fight() const { return {director().visibleSize().width - radius, radius}; }
    Vec2 smallShot() const { return fight() + Vec2{-radius - 3 * space, -0.3f * space}; }
    Vec2 skill1() const { return fight() + Vec2{-radius - 2 * space, -space}; }
    Vec2 kiCharge() const { return fight() + Vec2{-4 * space, radius + 0.5f * space}; }
    Vec2 skillMenu() const { return fight() + Vec2{space / 2, radius + 2 * space}; }
    Vec2 upperTransform() const { return fight() + Vec2{-3 * space, 2 * radius + 2 * space}; }
};

Places places() {
    const Vec2 unit = units(1);
    // A button has one touch radius for both axes, so the factors are averaged: 2 and 1 give 1.5,
    // hence a radius of 67.5 and a space of 22.5.
    const float mean = (unit.x + unit.y) / 2;
    return {45 * mean, 15 * mean};
}

// Controls that come back after a lock go by the screen's height and width apart.
Places placesAfterLock() {
    // Factors of 2 across and 1 up give a radius of 45 and a space of 30, so these places match
    // those of places() only where the two factors are equal.
    return {units(45).y, units(15).x};
}

void showAt(ActionButton* button, Vec2 place) {
    button->placeWithRing(place);
    button->setVisible(true);
}

// Moves the button as well as hiding it, since touches go by position alone, and takes along the
// ring and the overlay, which are not its children and would stay on the screen.
void takeAway(ActionButton* button) {
    button->placeWithRing(kOffScreen);
    button->setVisible(false);
}

}  // namespace

// The button starts hidden and off the screen, so the caller must place it. setDelegates walks
// buttons_, so a button added after that call gets no delegate from it.
ActionButton* HudLayer::addButton(HudButtonTag tag, std::string_view picture, std::string_view ringPicture,
                                  RingType type) {
    ActionButton* button = addChild(ActionButton::create(picture, ringPicture, places().radius), kButtonZ);
    addChild(button->ring.get(), kRingZ);
    if (tag != HudButtonTag::Fight) addChild(button->overlay.get(), kOverlayZ);
    button->tagBT = tag;
    button->typeBt = type;
    button->isEnable = type != RingType::Gate;
    button->setScale(units(0.42f));
    button->setOpacity(kControlOpacity);
    takeAway(button);
    buttons_.push_back(button);
    return button;
}

// Must run before the methods that use the buttons, as they follow these pointers unchecked. A
// button placed by setPosition leaves its ring and overlay off the screen, where addButton put
// them.
void HudLayer::setButtonHero(std::string_view heroId) {
    using enum HudButtonTag;
    fightBt = addButton(Fight, "F0.png", "ACool.png", RingType::Draining);
    fightBt->setScale(units(0.4f));
    fightBt->setPosition(places().fight());
    fightBt->ring->setPercentage(100);

    kameNhoBt = addButton(KameNho, "A.png", "ACool.png", RingType::Draining);
    kameNhoBt->setPosition(places().smallShot());

    luyenKiBt = addButton(LuyenKi, "E.png", "ACool.png", RingType::None);
    luyenKiBt->placeWithRing(places().kiCharge());

    skillMenuBt = addButton(SkillMenu, "S.png", "SCool.png", RingType::Gate);
    skillMenuBt->setPosition(places().skillMenu());
    // A Gate does not drain, so the menu stays shut until refreshSkillMenuRing lowers this.
    skillMenuBt->ring->setPercentage(100);

    defendBt = addButton(Defend, "D.png", "ACool.png", RingType::None);
    counterBt = addButton(Counter, "D.png", "ACool.png", RingType::None);
    closeWindow(Defend);
    closeWindow(Counter);

    skillBt = {addButton(Skill1, "Spec1.png", "Spec1Cool.png", RingType::Gate),
               addButton(Skill2, "Spec2.png", "Spec2Cool.png", RingType::Gate),
               addButton(Skill3, "Spec3.png", "Spec3Cool.png", RingType::Gate)};
    addTransformButtons(heroId);
    comboBt = addButton(Combo, "Combo0.png", "ACool.png", RingType::Draining);
}

void HudLayer::addTransformButtons(std::string_view heroId) {
    const int usable = std::ranges::count(kHeroesWithFiveTransformations, heroId) > 0 ? 5 : 3;
    // The whole of transBt is filled whatever the hero, so that loops over it find a button at
    // every index. For a hero outside the list, those from index 3 on are inert: no tag, no ring
    // rule, not enabled.
    for (int index = 0; index < std::ssize(transBt); ++index) {
        const bool inert = index >= usable;
        const auto tag = static_cast<HudButtonTag>(static_cast<int>(HudButtonTag::Trans1) + index);
        transBt[index] = addButton(inert ? HudButtonTag::None : tag, fmt::format("Trans{}.png", index + 1), "ACool.png",
                                   inert ? RingType::None : RingType::Draining);
        transBt[index]->isEnable = !inert;
        // Visible but still off the screen: showTransform and showTransformBt only move these
        // buttons and leave the flag alone.
        transBt[index]->setVisible(!inert);
    }
}

void HudLayer::showCoreButton() {
    fightBt->setVisible(true);
    showAt(kameNhoBt, places().smallShot());
    showAt(luyenKiBt, places().kiCharge());
    showAt(skillMenuBt, places().skillMenu());
}

void HudLayer::showButtonCombo() {
    ActionButton* wanted = heroChainCombo > 0 ? comboBt : kameNhoBt;
    // While the wanted button is visible it keeps its place, even one off the screen, so whoever
    // moves it away for a while must also hide it.
    if (wanted->isVisible()) return;
    showAt(wanted, places().smallShot());
    takeAway(wanted == comboBt ? kameNhoBt : comboBt);
}

std::vector<ActionButton*> HudLayer::lockableButtons() const {
    // Defend, Counter and the skill buttons are left out: closeWindow shuts the first two by
    // isSpecial, and unlockControls would undo that.
    std::vector<ActionButton*> buttons{fightBt, kameNhoBt, luyenKiBt, skillMenuBt, comboBt};
    buttons.insert(buttons.end(), transBt.begin(), transBt.end());
    return buttons;
}

void HudLayer::lockControls() {
    for (ActionButton* button : lockableButtons()) {
        button->isSpecial = true;
        button->placeWithRing(kOffScreen);
    }
    dPad->isSpecial = true;
    dPad->isHeld = false;
    dPad->setPosition(kOffScreen);
}

void HudLayer::unlockControls(int form) {
    for (ActionButton* button : lockableButtons())
        button->isSpecial = false;
    // lockControls moved these two without hiding them. Hidden here, whichever is wanted passes
    // the test in showButtonCombo and gets its place again.
    takeAway(kameNhoBt);
    takeAway(comboBt);
    dPad->isSpecial = false;
    dPad->setPosition(units(70));
    fightBt->setPosition(placesAfterLock().fight());
    showTransformBt(form);
    refreshSkillMenuRing();
}

void HudLayer::restoreSmallShotButton() {
    showAt(kameNhoBt, placesAfterLock().skill1());
}

void HudLayer::restoreSkillMenuButton() {
    skillMenuBt->placeWithRing(placesAfterLock().skillMenu());
}

// Suits Defend and Counter, whose RingType::None leaves isEnable as set here; a Gate would work it
// out anew on the next frame.
void HudLayer::openWindow(HudButtonTag tag) {
    ActionButton* button = buttonFor(tag);
    button->isSpecial = false;
    button->isEnable = true;
    button->setVisible(true);
    button->setPosition(units(178, 30));
}

void HudLayer::closeWindow(HudButtonTag tag) {
    ActionButton* button = buttonFor(tag);
    button->isHeld = false;
    button->isSpecial = true;
    button->isEnable = false;
    takeAway(button);
}

void HudLayer::hideButton(HudButtonTag button) {
    buttonFor(button)->setVisible(false);
}

void HudLayer::putAway(HudButtonTag button) {
    buttonFor(button)->placeWithRing(kOffScreen);
}

void HudLayer::showButtonSkill() {
    takeAway(kameNhoBt);
    takeAway(comboBt);
    luyenKiBt->placeWithRing(kOffScreen);
    skillMenuBt->placeWithRing(kOffScreen);
    for (ActionButton* button : transBt)
        button->placeWithRing(kOffScreen);

    const std::array slots{places().skill1(), places().kiCharge(), places().skillMenu()};
    for (int index = 0; index < std::ssize(skillBt); ++index) {
        // A full ring with no button under it marks a skill that is not learnt.
        ActionButton* button = skillBt[index];
        const float missing = skillUnlocked_[index] ? missingForSkill(index + 1) : 100;
        if (skillUnlocked_[index]) showAt(button, slots[index]);
        button->ring->setPosition(slots[index]);
        // With 30 points against a cost of 40, missing is 25 and the button stays disabled. The
        // ring must carry the same number, because the Gate rule reads it back on the next frame.
        button->ring->setPercentage(missing);
        button->isEnable = missing < 1;
    }
}

void HudLayer::hideButtonSkill() {
    showButtonCombo();
    showTransformBt(currentForm_);
    skillMenuBt->placeWithRing(places().skillMenu());
    std::ranges::for_each(skillBt, takeAway);
}

bool HudLayer::isSkillMenuOpen() const {
    return skillBt[0]->isVisible();
}

// number counts from 1 and must lie within transBt. It is kept in transformBtNumber_, which
// showTransformBt compares with its form.
void HudLayer::showTransform(int number, OfferPlace place) {
    transBt[number - 1]->placeWithRing(place == OfferPlace::KiCharge ? places().kiCharge() : places().upperTransform());
    luyenKiBt->placeWithRing(kOffScreen);
    transformBtNumber_ = number;
}

void HudLayer::showTransformBt(int form) {
    currentForm_ = form;
    // Form 2 is on offer only if showTransform last got 2 and checkHeroMp() is false. Then
    // transBt[1] takes the charge place; otherwise the charge button does, and every
    // transformation is off the screen.
    const bool onOffer = !checkHeroMp() && transformBtNumber_ == form;
    luyenKiBt->placeWithRing(onOffer ? kOffScreen : places().kiCharge());
    for (int number = 1; number <= std::ssize(transBt); ++number)
        transBt[number - 1]->placeWithRing(onOffer && number == form ? places().kiCharge() : kOffScreen);
}

}  // namespace qv
