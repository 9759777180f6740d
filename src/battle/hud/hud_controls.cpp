// Where each control of the battle is, for a player that is not a finger on the screen: the desktop host's keys and the
// driver's player.
#include <algorithm>

#include "battle/hud/hud_layer.h"
#include "common/layout.h"
#include "engine/director.h"
#include "engine/log.h"

namespace qv {
namespace {

// A finger on the pad moves this far from its centre, in design units.
constexpr float kPadDeflection = 100;

bool isOnScreen(const Node* node) {
    const Size screen = director().visibleSize();
    return node->isVisible() && Rect{0, 0, screen.width, screen.height}.contains(node->position());
}

}  // namespace

// In the order in which they are tried.
std::vector<const Node*> HudLayer::buttonsFor(Control control) const {
    switch (control) {
        case Control::Fight: return {fightBt};
        case Control::Shot: return {comboBt, kameNhoBt};
        case Control::KiCharge: return {luyenKiBt};
        case Control::SkillMenu: return {skillMenuBt};
        case Control::Skill1: return {skillBt[0]};
        case Control::Skill2: return {skillBt[1]};
        case Control::Skill3: return {skillBt[2]};
        case Control::Transform: return {transBt.rbegin(), transBt.rend()};
        case Control::Guard: return {counterBt, defendBt};
        case Control::Pause: break;
    }
    return {};
}

ActionButton* HudLayer::buttonFor(HudButtonTag tag) const {
    using enum HudButtonTag;
    switch (tag) {
        case Fight: return fightBt;
        case KameNho: return kameNhoBt;
        case LuyenKi: return luyenKiBt;
        case SkillMenu: return skillMenuBt;
        case Skill1:
        case Skill2:
        case Skill3: return skillBt[static_cast<int>(tag) - static_cast<int>(Skill1)];
        case Defend: return defendBt;
        case Counter: return counterBt;
        case Trans1:
        case Trans2:
        case Trans3:
        case Trans4:
        case Trans5: return transBt[static_cast<int>(tag) - static_cast<int>(Trans1)];
        case Combo: return comboBt;
        case None: break;
    }
    // No caller names None; should one ever do, the fault is reported and the Fight button stands in for it.
    check(false, "a HUD button is named by a tag other than None");
    return fightBt;
}

void HudLayer::addBattleControl(Control control, const Node* place) {
    battleControls_.emplace_back(control, place);
}

// All the battle's own places that are shown are touched: one finger alone is too slow for a struggle.
std::vector<Vec2> HudLayer::touchesFor(Control control) const {
    const auto buttons = buttonsFor(control);
    if (const auto button = std::ranges::find_if(buttons, isOnScreen); button != buttons.end())
        return {(*button)->position()};
    std::vector<Vec2> touches;
    for (const auto& [placeControl, place] : battleControls_)
        if (placeControl == control && isOnScreen(place)) touches.push_back(place->position());
    return touches;
}

Vec2 HudLayer::padTouch(Vec2 direction) const {
    return dPad->position() + layout::scaled(direction * kPadDeflection);
}

bool HudLayer::isPadFree() const {
    return isOnScreen(dPad) && !dPad->isSpecial;
}

void HudLayer::setPadVisible(bool visible) {
    dPad->setVisible(visible);
}

void HudLayer::setPadLocked(bool locked) {
    dPad->isSpecial = locked;
}

}  // namespace qv
