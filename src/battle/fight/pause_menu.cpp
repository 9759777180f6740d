/*
 * Creates the pause button, the pause panel with its buttons and the help picture as hidden
 * sprites, and translates a touch into a choice. Nothing is visible until show picks a view, and
 * each call replaces the view before it. choiceAt changes nothing itself, so its caller has to act
 * on the answer.
 */
#include "battle/fight/pause_menu.h"

#include "battle/hud/battle_units.h"
#include "battle/hud/hud_layer.h"
#include "battle/stage/stage_art.h"
#include "battle/stage/stage_rules.h"

namespace qv {
namespace {

Sprite* addButton(Node& parent, std::string_view picture, Vec2 place) {
    return addHidden(parent, Sprite::create(picture), 5, units(0.5f), place);
}

}  // namespace

PauseMenu::PauseMenu(Node& parent)
    : pauseBt_(addButton(parent, "btnpause.png", unitsFromBottomCentre(0, 260))),
      helpBt_(addButton(parent, "btnhelpicon.png", unitsFromCentre(0, -50))),
      resumeBt_(addButton(parent, "btnpause.png", unitsFromCentre(-80, -50))),
      homeBt_(addButton(parent, "btnhome.png", unitsFromCentre(80, -50))),
      pausePanel_(addHidden(parent, Sprite::create("PauseImg.png"), 4, units(0.8f), unitsFromCentre(0, -30))),
      helpPanel_(addHidden(parent, Sprite::create("BgHelpCombo.png"), 6, units(0.5f), unitsFromCentre(0, 0))) {}

void PauseMenu::show(View view) {
    pauseBt_->setVisible(view == View::PauseButton);
    for (Sprite* part : {helpBt_, resumeBt_, homeBt_, pausePanel_})
        part->setVisible(view == View::Panel);
    helpPanel_->setVisible(view == View::Help);
}

// All three places register as the same Pause control, so a touch there has to go through choiceAt
// to learn whether it pauses or resumes.
void PauseMenu::addControls(HudLayer& hud) const {
    for (const Sprite* place : {pauseBt_, resumeBt_, helpPanel_})
        hud.addBattleControl(Control::Pause, place);
}

PauseMenu::Choice PauseMenu::choiceAt(Vec2 touch) const {
    if (isHit(*pauseBt_, touch)) return Choice::Pause;
    // An open help picture turns any touch that missed the pause button into Resume, so it must be
    // checked before the home and help buttons.
    if (helpPanel_->isVisible() || isHit(*resumeBt_, touch)) return Choice::Resume;
    if (isHit(*homeBt_, touch)) return Choice::Home;
    if (isHit(*helpBt_, touch)) return Choice::Help;
    return Choice::None;
}

}  // namespace qv
