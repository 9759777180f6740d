/*
 * Builds the two enlarged beams of the final clash and moves them. Each beam is one node whose
 * pieces trail from its front back towards its own side. slideIn moves only the beams, so the
 * flash waits in the middle; push then moves beams and flash together, which keeps them joined.
 * All moves are relative, so slideIn must run once, before the pushes.
 */
#include "team/battle/clash_beams.h"

#include <fmt/core.h>

#include "battle/waves/wave.h"
#include "team/battle/team_layout.h"
#include "team/battle/team_stage.h"

namespace qv {
namespace {

// In design units: where each side's front waits, how far it slides, and how far behind it the body's pieces lie.
constexpr BySide<float> kWaitingX{-1527, 1493};
// The fronts stop a little short of the middle: -1527 + 1247 = -280 for the hero, 1493 - 1215 =
// 278 for the enemy.
constexpr BySide<float> kSlide{1247, -1215};
constexpr float kBodyBehindFront[] = {80, 180, 300, 400, 500, 600, 700, 800, 900};
constexpr float kPieceScale = 2.5f;

ActionPtr shiftBy(float seconds, float shift) {
    return act::moveBy(seconds, layout::scaled({shift, 0}));
}

}  // namespace

ClashBeams::ClashBeams(BySide<int> styles) {
    beams_.hero = addChild(SetStateKame(styles.hero, Side::Hero));
    round3FlashSprite_ = addSprite(*this, "EffectDoKame.png", {{0, kClashY}, {0, 0}});
    beams_.enemy = addChild(SetStateKame(styles.enemy, Side::Enemy));
}

Node* ClashBeams::SetStateKame(int style, Side side) {
    Node* beam = Node::create();
    const int facing = facingOf(side);
    const auto addPiece = [&](std::string_view word, float behind, float y) {
        Sprite* piece = beam->addChild(loopingSprite(fmt::format("{}{}", word, style), 2));
        // The height follows the width of the screen, as the length does.
        piece->setPosition(layout::at({kWaitingX[side] - behind * facing, 0}) + Vec2{0, y * layout::factors().x});
        // A negative horizontal scale mirrors the enemy's pieces, so one set of pictures serves
        // both sides.
        scaleBy(piece, {kPieceScale * facing, kPieceScale});
    };
    for (float behind : kBodyBehindFront)
        addPiece("kameThan", behind, kClashY);
    addPiece("kameSau", 0, kClashY + 2);
    return beam;
}

void ClashBeams::slideIn() {
    for (Side side : kSides)
        beams_[side]->runAction(shiftBy(0.5f, kSlide[side]));
}

void ClashBeams::startFlash() {
    // The pulse takes 1.07 s and the fade below 0.9 s, so the two loops drift apart and the
    // flicker does not look regular.
    round3FlashSprite_->runAction(act::repeatForever(
        act::sequence({act::delay(0.67f), scaleToDesign(0.2f, {1, 1}), scaleToDesign(0.2f, {1.2f, 1.55f})})));
    round3FlashSprite_->runAction(
        act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.3f), act::delay(0.1f)})));
}

void ClashBeams::push(float shift, float seconds) {
    for (Node* piece : children())
        piece->runAction(shiftBy(seconds, shift));
}

}  // namespace qv
