// The frames of every action, and what follows when they are over.
#include "battle/fighter/animate_group.h"
#include "battle/fighter/hero.h"
#include "engine/actions.h"

namespace qv {
namespace {

struct FrameId {
    std::string_view word;
    int number;
};

// The frames on which a blow lands.
constexpr FrameId kHitFrames[] = {
    {"tongluc", 1},  {"tongluc", 2},  {"tongluc", 3}, {"tongluc", 4}, {"tongluc", 5},  {"tongluc", 6},
    {"dangang", 2},  {"dangang", 4},  {"dangang", 6}, {"dalen", 2},   {"daxuong", 2},  {"run", 1},
    {"damngang", 2}, {"damngang", 4}, {"damlen", 2},  {"damlen", 4},  {"damxuong", 2},
};

}  // namespace

void Hero::initAction() {
    initPoses();
    initStrikes();
    initEnergyActions();
    for (const FrameId& frame : kHitFrames)
        hitFrames_.push_back(pictures::frame(fighterFrameName(assets_.framePrefix, frame.word, frame.number)));
}

void Hero::initPoses() {
    actions.idleAction = frames("idle", 0, 2, 0.17f);
    actions.flyAction = frames("bay", 1, 2, 0.17f);
    actions.walkAction = frames("walk", 1, 2, 0.125f);
    actions.runAction = frames("run", 0, 2, 0.125f);
    actions.defendAction = frames("dochuong", 0, 1, 0.17f);
    actions.jumpFallAction = frames("jump", 0, 1, 0.085f);
    actions.jumpLandAction = thenIdle(act::sequence({call(&Hero::setLandingDisplayFrame), act::delay(1.0f / 12)}));
    actions.hurtAction = thenIdle(frames("hurt", 0, 2, 0.125f));
    actions.hurtCbAction = frames("knockdown", 1, 1, 0.125f);
    actions.knockedOutAction = frames("knockdown", 1, 3, 1.0f / 6);
    actions.recoverAction = act::sequence({frames("getup", 1, 3, 0.125f), call(&Hero::jumpLand)});
    actions.dieAction = act::blink(2, 10);
}

void Hero::initStrikes() {
    const auto chainHit = [this](std::string_view word) {
        return thenIdle(AnimateGroup::initWithAnimation(animationWithPrefix(assets_.framePrefix, word, 2, 1, 0.2f)));
    };
    actions.damNgangAction = chainHit("damngang");
    actions.damLenAction = chainHit("damlen");
    actions.damXuongAction = chainHit("damxuong");
    actions.daNgangAction = chainHit("dangang");
    actions.daLenAction = chainHit("dalen");
    actions.daXuongAction = chainHit("daxuong");
    actions.runAttackAction = thenIdle(frames("daxuong", 1, 2, 0.18f));

    actions.combat1Action = thenIdle(act::sequence({frames("damngang", 3, 1, 0.25f), frames("tongluc", 1, 1, 0.25f)}));
    actions.combat1aAction = thenIdle(frames("damxuong", 1, 2, 0.25f));
    actions.combat2Action = frames("tongluc", 2, 1, 0.12f);
    actions.combat3Action = frames("tongluc", 3, 1, 0.12f);
    actions.combat5Action = frames("daxuong", 1, 2, 0.12f);
    actions.combat6Action = frames("dalen", 1, 2, 0.12f);
    actions.combat7Action = frames("damxuong", 1, 2, 0.12f);
    actions.combat8Action = frames("dangang", 4, 1, 0.12f);
    actions.combat9Action = frames("damlen", 1, 2, 0.12f);
    actions.attackAction = frames("tongluc", 1, 6, 0.25f);
}

void Hero::initEnergyActions() {
    actions.luyenSp = frames("luyenluc", 0, 1, 1);
    actions.luyenLucAction = thenIdle(actions.luyenSp);

    const auto charge = [this](Stage showBall, int pose) {
        return act::sequence({call(showBall), frames("kame", pose, 1, kKameChargeSeconds)});
    };
    actions.kameLuyenAction = act::sequence({charge(&Hero::moveCauKame, 1), call(&Hero::kameAttack)});
    actions.kameLuyenAction12 = act::sequence({charge(&Hero::moveCauKameB, 1), call(&Hero::kameAttackB)});
    actions.kameLuyenAction2 = act::sequence({charge(&Hero::moveCauKame2, 3), call(&Hero::kameAttack2)});
    actions.kameLuyenActionNho = charge(&Hero::moveCauKameNho, 5);

    const auto release = [this](Stage launch, int pose, Stage rest) {
        return act::sequence({call(launch), frames("kame", pose, 1, 1), call(rest), call(&Hero::endKameAttack)});
    };
    actions.kameAttackAction = release(&Hero::beginKameAttack, 2, &Hero::idle);
    actions.kameAttackAction12 = release(&Hero::beginKameAttackB, 2, &Hero::idle);
    actions.kameAttackAction2 = release(&Hero::beginKameAttack2, 4, &Hero::idle);
    actions.kameAttackActionNho = release(&Hero::beginKameAttackNho, 5, &Hero::idleKameNho);
}

ActionPtr Hero::frames(std::string_view word, int first, int count, float delay) const {
    return act::animate(animationWithPrefix(assets_.framePrefix, word, first, count, delay));
}

ActionPtr Hero::thenIdle(ActionPtr action) {
    return act::sequence({std::move(action), call(&Hero::idle)});
}

void Hero::setLandingDisplayFrame() {
    setFrame(fighterFrameName(assets_.framePrefix, "idle", 0));
}

}  // namespace qv
