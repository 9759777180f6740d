/*
 * Switches the small shot from its charge ball to its flying sprite, and hides both and the node
 * itself in the first update() after End.
 */
#include "battle/waves/kame_nho.h"

namespace qv {
namespace {

constexpr int kStyles = 8;
constexpr int kFrames = 2;
constexpr int kPieceZ = 4;

}  // namespace

KameNho::KameNho(int style) : Wave(kBeamSheet, style, kStyles) {
    quaKame = addPiece("cauKame", kFrames, kPieceZ);
    attackKame = addPiece("kameSau", kFrames, kPieceZ);
    // Replaces the screen factors that addPiece() has set.
    attackKame->setScale(1);
}

void KameNho::setKameNhoPos(Vec2 point) {
    attackKame->setVisible(true);
    quaKame->setVisible(false);
    attackKame->setPosition(point);
}

void KameNho::update(float) {
    if (kameState != KameState::End) return;
    attackKame->setVisible(false);
    quaKame->setVisible(false);
    setVisible(false);
    kameState = KameState::None;
}

}  // namespace qv
