// The start of a team battle, from the save to the first turn, and its end.
#include "team/battle/team_game.h"

#include <utility>

#include "common/fight_end.h"
#include "common/save_notices.h"
#include "data/admob_helper.h"
#include "data/database.h"
#include "data/saved.h"
#include "data/skills.h"
#include "data/wallet.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "team/battle/team_layout.h"
#include "team/battle/team_rules.h"

namespace qv {
namespace {

constexpr int kStarsToSkip = 3;

}  // namespace

TeamGame::TeamGame()
    : stage_(*this, saved::lastTeamMap.get()),
      skipButton_(addButton(addMenu(90), "SkipBt.png", {{800, 30}}, [this] { SkipClick(); })) {
    skipButton_->setEnabled(false);
    // Its height follows the width of the screen until it moves in.
    skipButton_->setY(layout::at({}).y + 30 * layout::factors().x);
    // No team fights without what could not be read of it: the battle does not start, and so costs no key.
    if (!GetData()) {
        tellUnread(*this, "This Fight Cannot Start", [this] { leaveUnfought(openTeamMap); });
        return;
    }
    sound::music(sound::randomBattleTrack(), false);
    scheduleUpdate();
    BeforGameStart();
}

// All four tables are read before any fighter is made of them.
bool TeamGame::GetData() {
    const Connection db;
    const auto skills = db->GetDataSkill();
    const auto team = skills ? db->GetDataTeam() : std::nullopt;
    const auto heroes = team ? db->GetDataHero() : std::nullopt;
    const auto maps = heroes ? db->GetDataMapTeam() : std::nullopt;
    if (!maps) return false;
    for (const DataHero& hero : playerTeamRows(*team, *heroes))
        InitHero(Side::Hero, {hero, skillsOf(*skills, hero.HeroName)});

    const int mapId = saved::lastTeamMap.get();
    for (const DataHero& enemy : enemyTeamRows(*maps, mapId))
        InitHero(Side::Enemy, {enemy, BuiltInEnemySkills()});
    const DataMapTeam* map = chosenTeamMap(*maps, mapId);
    maySkip_ = map && map->MapStar >= kStarsToSkip;
    return true;
}

void TeamGame::InitHero(Side side, Combatant fighter) {
    const auto slot = static_cast<int>(lineUp_[side].size());
    const SlotPlaces& places = slotPlaces(side, slot);
    Character* character = Character::createCharacter(std::move(fighter), layout::at(places.startPoint));
    character->display()->place(places.displayStart);
    character->addTo(*this, slot);
    lineUp_[side].push_back(character);
}

void TeamGame::onEnter() {
    Screen::onEnter();
    if (AdmobHelper::IsAdShowing() || !saved::showAd.get()) return;
    AdmobHelper::loadBannerTop();
    AdmobHelper::showBannerTopAd();
}

void TeamGame::update(float) {
    stage_.scrollStreaks();
}

void TeamGame::next(float seconds, Step step) {
    after(seconds, [this, step] { (this->*step)(); });
}

void TeamGame::BeforGameStart() {
    for (Side side : kSides) {
        for (int slot = 0; slot < std::ssize(lineUp_[side]); ++slot) {
            Character* fighter = figure(lineUp_[side][slot]);
            fighter->runWithDirection(layout::at(slotPlaces(side, slot).runPoint));
            fighter->display()->IconHeroMove(slotPlaces(side, slot).display, slot);
        }
    }
    after(1.2f, [this] { CheckClassHeros(0); });
}

// The player's fighters take their best forms, one after another.
void TeamGame::CheckClassHeros(int firstSlot) {
    for (int slot = firstSlot; slot < std::ssize(lineUp_.hero); ++slot) {
        const HeroClass form = lineUp_.hero[slot]->GetClassHero();
        if (form == HeroClass::Class1) continue;
        transform(slot, form);
        after(1.7f, [this, slot] { CheckClassHeros(slot + 1); });
        return;
    }
    StarGame();
}

void TeamGame::transform(int slot, HeroClass form) {
    Character* before = figure(lineUp_.hero[slot]);
    const DataSkill& formSkill = *before->formSkill(form);
    Combatant stronger = *before;
    stronger.SetNewStat(formSkill.PowerAdd / 100);

    Character* transformed = Character::createCharacter(std::move(stronger), before->position(), form);
    transformed->display()->place(slotPlaces(Side::Hero, slot).display);
    transformed->addTo(*this, slot);
    transformed->LuyenLuc();
    stage_.showFormName(formSkill.SkillName, transformed->position());
    lineUp_.hero[slot] = transformed;
    before->removeWithPieces();
}

void TeamGame::StarGame() {
    if (lineUp_.hero.empty() || lineUp_.enemy.empty()) return leaveUnfought(openSelectTeam);
    match_ = TeamMatch(std::exchange(lineUp_, {}));
    keyOwed_ = true;
    stage_.RunStartRound(0);
    skipButton_->setEnabled(maySkip_);
    if (maySkip_) skipButton_->runAction(act::sequence({act::delay(1), moveToPlace(0.3f, {590, 30})}));
    next(2.2f, &TeamGame::playRound);
}

// Only a damaged save leaves a side without fighters, or the battle without its rows.
void TeamGame::leaveUnfought(void (*openNextScreen)()) {
    AdmobHelper::hideBannerTopAd();
    sound::menuMusic();
    openNextScreen();
}

void TeamGame::SkipClick() {
    sound::click();
    stopAllActions();
    match_.skipToEnd();
    saveResult();
    next(0.5f, &TeamGame::MoveSceneVictory);
}

// The key is paid here, with the result, so that no quit or kill before the battle's end costs it.
void TeamGame::saveResult() {
    if (!std::exchange(keyOwed_, false)) return;
    settleTeamBattle(match_.result()->isWin(), match_.result()->stars);
}

void TeamGame::MoveSceneVictory() {
    AdmobHelper::hideBannerTopAd();
    if (saved::showAd.get() && randomInt(0, 1) == 1) AdmobHelper::showFullscreenAd();
    after(1.5f, [] {
        audio::stopMusic();
        openRouter(Passage::TeamBattleEnd);
    });
}

// Leaving a battle that has begun costs its key, as losing it would.
void TeamGame::onBackKey() {
    if (std::exchange(keyOwed_, false) && !Wallet::spend(Currency::TeamKeys, 1)) logError("No team key to pay");
    if (AdmobHelper::IsAdShowing()) AdmobHelper::hideBannerTopAd();
    openHome();
}

}  // namespace qv
