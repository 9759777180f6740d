// Where each control of the battle is, for a player that is not a finger on the screen: the desktop host's keys and the
// driver's player.
#include <algorithm>

#include "battle/hud/hud_layer.h"
#include "common/layout.h"
#include "engine/director.h"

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

}  // namespace qv
