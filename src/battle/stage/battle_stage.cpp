// Setting the stage, the frame's shared steps, and the locks and pauses.
#include "battle/stage/battle_stage.h"

#include <cmath>

#include "battle/hud/battle_units.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr const char* kSheets[] = {"hieuung.plist",    "kame.plist",   "kKame.plist",
                                   "effectChar.plist", "joypad.plist", "AllButton.plist"};

// Further apart than this, the camera gives up on the enemy.
constexpr float kWidestView = 568;

// Takes input for a layer whose own listeners would be held by a pause.
class Listener : public Node {
public:
    Listener() {
        setTouchMode(TouchMode::Swallow);
        setKeysEnabled(true);
    }
    bool onTouchBegan(const Touch& touch) override { return parent()->onTouchBegan(touch); }
    void onKeyReleased(Key key) override { parent()->onKeyReleased(key); }
};

// Runs in the constructor's initialiser list, so the sheets are added before the members declared
// after stageLayer_ are built and before either fighter is made.
Layer* createStageLayer(Node& parent) {
    for (const char* sheet : kSheets)
        pictures::addSheet(sheet);
    return parent.addChild(Layer::create(), 3);
}

int getZFromYPosition(float y) {
    return static_cast<int>(units(640).y - y);
}

void pauseSchedulerAndActionsRecursive(Node& root) {
    root.forEachInDrawingOrder([](Node& node) { node.pause(); });
}

void resumeSchedulerAndActionsRecursive(Node& root) {
    root.forEachInDrawingOrder([](Node& node) { node.resume(); });
}

// addFighter() puts the attachments beside the fighter in its layer, not under it, so each has to
// be removed by itself. The fighter object lives on in fighters_ until addFighter() replaces the
// reference.
void removeCharacter(Hero& fighter) {
    for (Node* attachment : fighter.attachments())
        attachment->removeFromParent();
    fighter.removeFromParent();
}

}  // namespace

BattleStage::BattleStage(const Setup& setup, Duel duel)
    : setup_(setup),
      player_(std::move(duel.player)),
      stageLayer_(createStageLayer(*this)),
      fighterLayers_{stageLayer_->addChild(Layer::create(), 3), stageLayer_->addChild(Layer::create(), 3)},
      sounds_(setup.musicOff),
      camera_(*stageLayer_, setup.background, units(kStageMiddle + setup.enemyStart / 2).x),
      specialArt_(*stageLayer_, fighterLayers_, setup.titleBannerScale),
      feedback_(*stageLayer_, fighterLayers_),
      comboImages_(*this),
      listener_(addChild(make<Listener>())) {
    // Only the player's half of `duel` has been moved from by now. hud_ is still null, so nothing
    // called here may touch the bars.
    initHero(std::move(duel.enemy));
    scheduleUpdate();
}

// Both fighters. The HUD, which is made next, finds them in the settings.
void BattleStage::initHero(Contender enemy) {
    addFighter(Side::Hero, make<Hero>(player_, false, HeroClass::Class1), units(kStageMiddle, kGroundLane));
    addFighter(Side::Enemy, make<Hero>(std::move(enemy), true, HeroClass::Class1),
               units(kStageMiddle + setup_.enemyStart, kGroundLane));
    const settings::Batch together;
    saved::pickHero.set(hero()->profile());
    saved::enemyHero.set(boss()->profile());
}

void BattleStage::setHud(HudLayer* hud) {
    hud_ = hud;
    hud->setDelegates(this, this);
}

void BattleStage::onExit() {
    sounds_.flushPreloadedSounds();
    Layer::onExit();
}

void BattleStage::addFighter(Side side, Hero* added, Vec2 position) {
    fighters_[side] = added;
    added->setDelegate(this);
    // Null for the first fighter of a new stage; the second then links both ways. After a
    // transformation this turns the enemy from the removed fighter to its successor.
    if (Hero* opponent = fighter(opponentOf(side))) {
        added->setOpponent(opponent);
        opponent->setOpponent(added);
    }

    Layer* layer = fighterLayers_[side];
    layer->addChild(added->shadow(), 0);
    layer->addChild(added, 0);
    for (Node* attachment : added->attachments())
        if (attachment != added->shadow()) layer->addChild(attachment, 0);

    added->setScale(units(kFighterScale));
    added->setPosition(position);
    // updatePosition() places the fighter from its desired position each frame, so setting the
    // visible position alone would not last.
    added->setDesiredPosition(position);
    added->setGroundPosition(position);
    added->showShadow(added->checkVitri(units(kGroundLane).y));
}

void BattleStage::intHeroWithClass(HeroClass form, Vec2 position) {
    removeCharacter(*hero());
    addFighter(Side::Hero, make<Hero>(player_, false, form), position);
}

void BattleStage::empower(Side side, float factor) {
    fighter(side)->setStatHero(factor);
    hasFiredShot_[side] = false;
    // After the multiplication, because the HUD keeps its own copy of the figures.
    sendManaFigures(side);
    setMpPercentage(side, 0);
}

void BattleStage::sendManaFigures(Side side) {
    const HeroStats& stats = fighter(side)->stats();
    hud_->setManaPoint(side,
                       {stats.ki, {stats.skills[0].manaCost, stats.skills[1].manaCost, stats.skills[2].manaCost}});
}

void BattleStage::initloading(float seconds) {
    stageLayer_->setVisible(false);
    hud_->setPadVisible(false);
    Sprite* help = addChild(Sprite::create("BgHelp.png"), 4);
    help->setScale(units(0.425f));
    help->setPosition(director().visibleCentre());

    after(seconds, [this, help] {
        help->removeFromParent();
        stageLayer_->setVisible(true);
        battleState_ = BattleState::Entering;
        hud_->setPadVisible(true);
        hud_->moveBar();
        for (Side side : kSides)
            sendManaFigures(side);
        hud_->setHeroUnlockSkill(hero()->stats().skills[1].unlocked, hero()->stats().skills[2].unlocked);
        // With `seconds` at 3, Entering begins at 3 and Fighting at 4.5. loadingDone() is called
        // at the start of that gap, when enableButton() still does nothing.
        after(1.5f, [this] { battleState_ = BattleState::Fighting; });
        loadingDone();
    });
}

void BattleStage::runIn(Side side, float distance) {
    Hero* runner = fighter(side);
    runner->enterFromWithDuration(runner->position(), {units(kStageMiddle + distance).x, runner->y()}, 1);
}

void BattleStage::leave(void (*openNextScreen)()) {
    sounds_.stopMusic();
    cleanup();
    stageLayer_->setVisible(false);
    openNextScreen();
}

void BattleStage::addMp(Side side, float points) {
    hud_->addMp(side, points);
    // Read back from the HUD, which owns the value: `points` are energy, while the fighter keeps a
    // percentage.
    fighter(side)->setMpPercent(hud_->mpPercentage(side));
}

void BattleStage::spendMp(Side side, float points) {
    hud_->spendMp(side, points);
    fighter(side)->setMpPercent(hud_->mpPercentage(side));
}

void BattleStage::setMpPercentage(Side side, float percent) {
    hud_->setMpPercentage(side, percent);
    fighter(side)->setMpPercent(hud_->mpPercentage(side));
}

void BattleStage::updatePosition(Side side) {
    Hero* placed = fighter(side);
    if (placed->state() == ActionState::None) return;
    placed->setGroundPosition(placed->motion().desiredPosition);
    // Ground and jump stay apart: a ground y of 100 with a jump height of 30 draws the fighter at
    // 130, and its ground position remains 100. Waves are met afterwards, against this frame's
    // place.
    placed->setPosition(placed->motion().groundPosition + Vec2{0, placed->motion().jumpHeight});
    meetWaves(side);
}

void BattleStage::updateView(float seconds) {
    reorderActors();
    if (doubleTapTimer_ > 0) doubleTapTimer_ -= seconds;
    if (!specialActive_) setViewpointCenter(hero()->position());
    specialArt_.scrollStreaks();
}

// Only x is averaged: a point at x 1000 and an enemy at 1400 give 1200, at the point's own y. The
// order of the cases matters, since a special move overrides the battle state, and the distance
// counts only in the states not named before it. updateView() skips this call during a special, so
// that first case serves direct callers.
void BattleStage::setViewpointCenter(Vec2 point) {
    const Vec2 alone{std::trunc(point.x), point.y};
    const Vec2 between{(point.x + boss()->x()) / 2, point.y};
    if (specialActive_)
        camera_.jumpTo(alone);
    else if (battleState_ == BattleState::Entering)
        camera_.jumpTo(between);
    else if (battleState_ == BattleState::Over)
        camera_.glideTo(alone, 5);
    else if (khoangcach2diem(hero()->position(), boss()->position()) >= units(kWidestView).x)
        camera_.glideTo(alone, 8);
    else
        camera_.glideTo(between, 5);
}

// The lower fighter is drawn in front; in the same lane, the player's.
void BattleStage::reorderActors() {
    for (Side side : kSides) {
        // Sorted by the shadow, because the fighter's own y includes its jump. If units(640).y is
        // 640 and both shadows are at 200, the enemy gets 440 and the player 441.
        const int z = getZFromYPosition(fighter(side)->shadow()->y()) + (side == Side::Hero ? 1 : 0);
        if (z != fighterLayers_[side]->zOrder()) fighterLayers_[side]->setZOrder(z);
    }
}

// For an enemy's special both layers get the same z, one above that of a shadow at y 0, so neither
// lane puts a fighter behind. It holds until reorderActors() next runs.
void BattleStage::reorderActorsSpecial(Side performer) {
    reorderActors();
    if (performer == Side::Hero) return;
    for (Side side : kSides)
        fighterLayers_[side]->setZOrder(getZFromYPosition(0) + 1);
}

ActionPtr BattleStage::after(float seconds, Callback step) {
    return runAction(act::after(seconds, std::move(step)));
}

void BattleStage::afterInSpecial(float seconds, Callback step) {
    // The step remembers the count at the time it was queued. Queued at 3, it runs while the count
    // is 3 and is dropped once beginSpecial() makes it 4; the mere end of a special does not drop
    // it.
    after(seconds, [this, special = specialsBegun_, step = std::move(step)] {
        if (special == specialsBegun_) step();
    });
}

void BattleStage::beginSpecial(Side performer) {
    ++specialsBegun_;
    disableButton();
    reorderActorsSpecial(performer);
}

// Leaves the controls locked; enableButton() is a separate call.
void BattleStage::resetAfterSpecial() {
    specialActive_ = false;
    specialArt_.reset();
    reorderActors();
}

void BattleStage::disableButton() {
    checkInvisSkill();
    controlsLocked_ = true;
    comboImageArmed_ = false;
    hud_->lockControls();
    // lockControls() does not cover the defend button, so its window is closed here, and a
    // guarding player is put back to idle. controlsDidLock() comes last and finds everything
    // locked.
    disableDefendHero();
    controlsDidLock();
}

void BattleStage::enableButton() {
    // An unlock that arrives late, after the battle is decided or during a rage, is ignored rather
    // than postponed, so it must be called again once the state is Fighting. The lock is a flag,
    // not a count: one call ends it, however often disableButton() ran.
    if (battleState_ != BattleState::Fighting) return;
    controlsLocked_ = false;
    comboImageArmed_ = true;
    hud_->unlockControls(formNumber_);
    hero()->clearActiveCombo();
    controlsDidUnlock();
}

void BattleStage::disableDefendHero() {
    if (hero()->state() == ActionState::Defend) hero()->idle();
    hud_->closeWindow(HudButtonTag::Defend);
}

void BattleStage::pauseActionAllAction() {
    pauseSchedulerAndActionsRecursive(*this);
    // The walk has paused the listener too, as a child of the stage. Without this line no touch or
    // back key could end the pause.
    listener_->resume();
}

void BattleStage::pauseActionAllActionWithout(Side performer, float seconds) {
    pauseActionAllAction();
    resumeSchedulerAndActionsRecursive(*fighterLayers_[performer]);
    // after() would not do here: its step is an action of this layer, which has just been paused,
    // and so the resume would never come.
    scheduleOnce(seconds, [this] { resumeAction(); });
}

// Keeps no count: one call resumes the stage and everything under it, however many pauses came
// before.
void BattleStage::resumeAction() {
    resumeSchedulerAndActionsRecursive(*this);
}

}  // namespace qv
