// What reaches whom on the stage, and how much it hurts. Places are in points.
#pragma once

#include <optional>

#include "battle/fighter/hero_stats.h"
#include "battle/hud/action_dpad.h"

namespace qv {

// The battle's measure of distance, which is two points short of the true one.
float khoangcach2diem(Vec2 a, Vec2 b);

// Whether a touch is on a shown picture that serves as a button. `radius` is in battle units.
bool isHit(const Node& button, Vec2 touch, float radius = 30);

// A node's scale as it would be on the design screen. What is multiplied by a scale takes this one, so that it does not
// grow with the screen.
Vec2 designScale(const Node& node);

// Movement is sideways only: up and down are changes of lane.
Vec2 vectorForDirection(ActionDPadDirection direction);

// Whether two fighters are in the same lane.
bool isLevel(Vec2 a, Vec2 b);

// Where the spark of a blow shows, or nothing if the target is out of reach. `facing` is +1 or -1.
std::optional<Vec2> collisionBetweenAttacker(Vec2 attacker, int facing, Vec2 target);

// Whether a long beam's front has come up to a target that stands before the attacker.
bool beamReaches(Vec2 front, Vec2 attacker, int facing, Vec2 target);
bool shotTouches(Vec2 shot, Vec2 target);

enum class WaveKind { Beam, Ball, SmallShot };

// Below 0 against a strong defence.
float waveDamage(WaveKind kind, float attackDamage, const HeroStats& attacker, const HeroStats& target);

// The small shot's strength, before its size counts, from a fighter's second shot on.
inline float repeatedShotDamage(const HeroDamage& damage) {
    return damage.kame1AttackDamage / 4;
}

// The share of a wave's damage that a guard pays for with energy.
inline constexpr double kGuardedShare = 0.8;
// What a guard lets through. `guard` is the energy bar's percentage times ki.
float guardedDamage(float damage, float guard);

}  // namespace qv
