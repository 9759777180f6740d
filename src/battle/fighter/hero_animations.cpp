// The frames of every action, and what follows when they are over.
#include "battle/fighter/animate_group.h"
#include "battle/fighter/hero.h"
#include "engine/actions.h"

namespace qv {
namespace {

// A frame name without the fighter's prefix, which fighterFrameName() adds, so one table serves
// all forms.
struct FrameId {
    std::string_view word;
    int number;
};

// The frames on which a blow lands.
constexpr FrameId kHitFrames[] = {
    {"tongluc", 1}, {"tongluc", 2},  {"tongluc", 3}, {"dalen", 2},   {"dangang", 2},  {"dangang", 4},
    {"dangang", 6}, {"daxuong", 2},  {"run", 1},     {"damlen", 2},  {"damngang", 2}, {"damngang", 4},
    {"damlen", 4},  {"damxuong", 2}, {"tongluc", 4}, {"tongluc", 5}, {"tongluc", 6},
};

}  // namespace

// In the order of the fighter's making. The numbered variants of a blow or a skill share a builder.
void Hero::initAction() {
    // No builder reads an action made by another. They do need assets_ and its sheet, which the
    // constructor sets up before calling this.
    setFly();
    setDefend();
    setIdle();
    setWalk();
    setRun();
    setHurt();
    setHurtCb();
    setKnock();
    setDie();
    setRecover();
    setJumpFall();
    setJumpLand();
    setRunAtt();
    initChainHits();
    setLuyenLuc();
    setLuyenSp();
    setKameAtt();
    setKameLuyen();
    initSkillWaves();
    setKameAttNho();
    setKameLuyenNho();
    initCombats();
    setAttAction();
    // The frames are looked up once and kept as pointers, so a shown frame can be recognised
    // without building its name again.
    for (const FrameId& frame : kHitFrames)
        hitFrames_.push_back(pictures::frame(fighterFrameName(assets_.framePrefix, frame.word, frame.number)));
}

void Hero::setFly() {
    actions_.flyAction = frames("bay", 1, 2, 0.17f);
}

void Hero::setDefend() {
    actions_.defendAction = frames("dochuong", 0, 1, 0.17f);
}

void Hero::setIdle() {
    actions_.idleAction = frames("idle", 0, 2, 0.17f);
}

void Hero::setWalk() {
    actions_.walkAction = frames("walk", 1, 2, 0.125f);
}

void Hero::setRun() {
    actions_.runAction = frames("run", 0, 2, 0.125f);
}

void Hero::setHurt() {
    // Two frames of 0.125 s hold the fighter for a quarter of a second before idle().
    actions_.hurtAction = thenIdle(frames("hurt", 0, 2, 0.125f));
}

void Hero::setHurtCb() {
    // Nothing follows this frame: the code that put the fighter into the combo hit has to bring it
    // out again.
    actions_.hurtCbAction = frames("knockdown", 1, 1, 0.125f);
}

void Hero::setKnock() {
    // Lasts half a second and does not idle, so the fighter stays on the ground until another
    // action gets it up.
    actions_.knockedOutAction = frames("knockdown", 1, 3, 1.0f / 6);
}

void Hero::setDie() {
    actions_.dieAction = act::blink(2, 10);
}

void Hero::setRecover() {
    // After 0.375 s the sequence goes to jumpLand() instead of straight to idle(). getUpNow() runs
    // the same action for a fighter that was held down.
    actions_.recoverAction = act::sequence({frames("getup", 1, 3, 0.125f), call(&Hero::jumpLand)});
}

void Hero::setJumpFall() {
    actions_.jumpFallAction = frames("jump", 0, 1, 0.085f);
}

void Hero::setJumpLand() {
    // The landing frame is set by a step of the sequence, when the action runs and not when it is
    // built. The delay keeps it visible for a twelfth of a second.
    actions_.jumpLandAction = thenIdle(act::sequence({call(&Hero::setLandingDisplayFrame), act::delay(1.0f / 12)}));
}

void Hero::setRunAtt() {
    actions_.runAttackAction = thenIdle(frames("daxuong", 1, 2, 0.18f));
}

void Hero::initChainHits() {
    actions_.damLenAction = chainHit("damlen");
    actions_.daNgangAction = chainHit("dangang");
    actions_.damNgangAction = chainHit("damngang");
    setDaLen();
    setDamXuong();
    setDaXuong();
}

void Hero::setDaLen() {
    actions_.daLenAction = chainHit("dalen");
}

void Hero::setDamXuong() {
    actions_.damXuongAction = chainHit("damxuong");
}

void Hero::setDaXuong() {
    actions_.daXuongAction = chainHit("daxuong");
}

void Hero::setLuyenLuc() {
    // Same frame as luyenSp below; the difference is the idle() at the end.
    actions_.luyenLucAction = thenIdle(frames("luyenluc", 0, 1, 1));
}

void Hero::setLuyenSp() {
    actions_.luyenSp = frames("luyenluc", 0, 1, 1);
}

void Hero::setKameAtt() {
    actions_.kameAttackAction = release(&Hero::beginKameAttack, 2, &Hero::idle);
}

void Hero::setKameLuyen() {
    // The charge leads straight into the launch, so the skill fires without another call. Whatever
    // stops the fighter's actions during the 1.9 s also prevents the shot.
    actions_.kameLuyenAction = act::sequence({charge(&Hero::moveCauKame, 1), call(&Hero::kameAttack)});
}

void Hero::initSkillWaves() {
    // This skill shares poses 1 and 2 with the first one, while the next uses 3 and 4. What sets
    // them apart is the stages that show and launch the wave.
    actions_.kameAttackAction12 = release(&Hero::beginKameAttackB, 2, &Hero::idle);
    actions_.kameLuyenAction12 = act::sequence({charge(&Hero::moveCauKameB, 1), call(&Hero::kameAttackB)});
    actions_.kameAttackAction2 = release(&Hero::beginKameAttack2, 4, &Hero::idle);
    actions_.kameLuyenAction2 = act::sequence({charge(&Hero::moveCauKame2, 3), call(&Hero::kameAttack2)});
}

void Hero::setKameAttNho() {
    // Charge and release share pose 5, and idleKameNho() takes the place of idle() as the resting
    // step.
    actions_.kameAttackActionNho = release(&Hero::beginKameAttackNho, 5, &Hero::idleKameNho);
}

void Hero::setKameLuyenNho() {
    // No launching stage follows, unlike in the other charges; kameAttackNho() has to end it.
    actions_.kameLuyenActionNho = charge(&Hero::moveCauKameNho, 5);
}

void Hero::initCombats() {
    // The first frame is not a hit frame and tongluc 1 is, so the blow lands after 0.25 s. The
    // other variant has the same timing: damxuong 2 comes second.
    actions_.combat1Action = thenIdle(act::sequence({frames("damngang", 3, 1, 0.25f), frames("tongluc", 1, 1, 0.25f)}));
    actions_.combat1aAction = thenIdle(frames("damxuong", 1, 2, 0.25f));
    // From here on the actions do not idle, because the combo's stages schedule what comes next.
    // Two frames of 0.12 s take 0.24 s, just within the 0.25 s between the strikes of combo 3.
    actions_.combat2Action = frames("tongluc", 2, 1, 0.12f);
    actions_.combat3Action = frames("tongluc", 3, 1, 0.12f);
    actions_.combat5Action = frames("daxuong", 1, 2, 0.12f);
    actions_.combat6Action = frames("dalen", 1, 2, 0.12f);
    actions_.combat7Action = frames("damxuong", 1, 2, 0.12f);
    actions_.combat8Action = frames("dangang", 4, 1, 0.12f);
    actions_.combat9Action = frames("damlen", 1, 2, 0.12f);
}

void Hero::setAttAction() {
    // A full pass takes 1.5 s. Combo 4 loops it but moves on after 1.2 s, so five of the six
    // frames get shown.
    actions_.attackAction = frames("tongluc", 1, 6, 0.25f);
}

ActionPtr Hero::chainHit(std::string_view word) {
    // Returns to idle() by itself, so a chain that is not continued needs no further cleanup of
    // the pose.
    return thenIdle(AnimateGroup::initWithAnimation(animationWithPrefix(assets_.framePrefix, word, 2, 1, 0.2f)));
}

ActionPtr Hero::charge(Stage showBall, int pose) {
    // The ball is shown before the pose starts, so it is there for the whole charge.
    return act::sequence({call(showBall), frames("kame", pose, 1, kKameChargeSeconds)});
}

ActionPtr Hero::release(Stage launch, int pose, Stage rest) {
    // The wave is launched as the pose begins, the pose is held for a second, and the resting step
    // comes before endKameAttack().
    return act::sequence({call(launch), frames("kame", pose, 1, 1), call(rest), call(&Hero::endKameAttack)});
}

ActionPtr Hero::frames(std::string_view word, int first, int count, float delay) const {
    return fighterFrames(assets_, word, first, count, delay);
}

ActionPtr Hero::thenIdle(ActionPtr action) {
    // idle() starts the idle loop just when the state is not Idle, so the action should run under
    // a state of its own.
    return act::sequence({std::move(action), call(&Hero::idle)});
}

void Hero::setLandingDisplayFrame() {
    setFrame(fighterFrameName(assets_.framePrefix, "idle", 0));
}

}  // namespace qv
