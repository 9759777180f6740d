// What a fighter is doing, and the groups of states that the rules ask about. The order of the values matters.
#pragma once

namespace qv {

enum class ActionState {
    None = 0,  // New, or lying on the ground before it gets up.
    Attack1 = 1,
    Attack2 = 2,
    Attack3 = 3,
    Attack4 = 4,
    Attack5 = 5,
    RunAttack = 6,
    Idle = 7,
    Walk = 8,
    Run = 9,
    JumpLand = 12,  // The landing pose at the end of getting up.
    KameNhoCharge = 15,
    KameNhoAttack = 16,
    KiCharge = 17,
    Defend = 18,
    Hurt = 19,
    HurtCombo = 20,  // Sliding from a special combo's blow.
    Helpless = 22,   // After that slide.
    KnockedOut = 23,
    GetUp = 24,
    Dead = 25,
    Enter = 26,
    Kame1Charge = 29,
    Fly = 30,  // Between lanes, teleporting, or moved by a script.
    Kame12Charge = 31,
    Kame2Charge = 32,
    Kame1Attack = 33,
    Kame12Attack = 34,
    Kame2Attack = 35,
    ComboSP1 = 39,
    ComboSP = 40,  // The lifting strikes of combos 2 to 4.
    ComboSP2Hit = 41,
    ComboSP3Hit = 42,
    ComboSP3End = 43,  // The finisher of combos 3 and 4.
    ComboSP4Hit = 44,
};

// Both ends are included.
constexpr bool isBetween(ActionState state, ActionState first, ActionState last) {
    return state >= first && state <= last;
}

constexpr bool isComboStrike(ActionState state) {
    return state >= ActionState::ComboSP1;
}

// Whether a hit frame counts.
constexpr bool isAttacking(ActionState state) {
    return isBetween(state, ActionState::Attack1, ActionState::RunAttack) || isComboStrike(state);
}

// Whether a blow that is no knock-out is taken.
constexpr bool canBeHurt(ActionState state) {
    return isBetween(state, ActionState::Attack1, ActionState::Helpless);
}

// Falling, lying, getting up or dead.
constexpr bool isDown(ActionState state) {
    return state == ActionState::None || isBetween(state, ActionState::KnockedOut, ActionState::Dead);
}

// The first two skills cannot be interrupted; the third can.
constexpr bool canBeKnockedOut(ActionState state) {
    using enum ActionState;
    return !isDown(state) && state != Kame1Charge && state != Kame1Attack && state != Kame2Charge &&
           state != Kame2Attack;
}

}  // namespace qv
