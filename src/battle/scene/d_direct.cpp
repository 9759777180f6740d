/*
 * Holds the screen for a moment between battles and menus, then opens the next one. The
 * constructor only queues delayed actions on this scene, so whatever ends the wait also picks the
 * destination. After a battle the stored mode is read when the one-second wait ends, not when the
 * scene is made.
 */
#include "battle/scene/d_direct.h"

#include "common/fonts.h"
#include "common/layout.h"
#include "common/sound.h"
#include "data/saved.h"
#include "engine/actions.h"
#include "engine/label.h"

namespace qv {
namespace {

void pushModeResultScene() {
    switch (saved::gameMode.get()) {
        case GameMode::Story: return openStoryResult();
        case GameMode::Arena: return openArenaResult();
        case GameMode::Legend: return openLegendResult();
        // Opens nothing: a tutorial gets no result screen from here.
        case GameMode::Tutorial: return;
    }
}

void pushTeamResultScene() {
    sound::menuMusic();
    openTeamResult();
}

}  // namespace

DDirect::DDirect(Passage passage) {
    if (passage == Passage::BattleEnd) {
        sound::menuMusic();
        runAction(act::after(1, pushModeResultScene));
    } else {
        runAction(act::after(0.5f, [this] { showLoading(); }));
        runAction(act::after(4, passage == Passage::TeamBattleStart ? openTeamBattle : pushTeamResultScene));
    }
}

void DDirect::showLoading() {
    Label* label = addChild(Label::create(font::kGreen, "Loading..."));
    label->setScale(layout::factors());
    label->setPosition(layout::at({-220, -90}));
    label->runAction(act::repeatForever(act::sequence({act::fadeOut(0.3f), act::fadeIn(0.2f)})));
}

}  // namespace qv
