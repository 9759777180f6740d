/*
 * Plain arithmetic on positions and stats, with no state kept between calls. Reach is judged by
 * height and by distance along x, and limits in battle units go through units() before they meet
 * positions in points.
 */
#include "battle/stage/stage_rules.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/battle_units.h"

namespace qv {
namespace {

constexpr float kLaneMargin = 5;
constexpr float kReachAhead = 70;
constexpr float kReachBehind = 5;
constexpr float kShotRadius = 10;

// The band is lopsided and half open: a target exactly 30 units below the wave counts, one exactly
// 20 above does not.
bool isAtWaveHeight(Vec2 wave, Vec2 target) {
    return target.y >= wave.y - units(30).y && target.y < wave.y + units(20).y;
}

}  // namespace

float khoangcach2diem(Vec2 a, Vec2 b) {
    // Coinciding points give -2, so the result must not be taken as a length that is at least 0.
    return static_cast<float>(std::hypot(double{a.x - b.x}, double{a.y - b.y}) - 2);
}

bool isHit(const Node& button, Vec2 touch, float radius) {
    return button.isVisible() && khoangcach2diem(button.position(), touch) <= units(radius).x;
}

Vec2 designScale(const Node& node) {
    const Vec2 factors = layout::factors();
    return {node.scaleX() / factors.x, node.scaleY() / factors.y};
}

// Relies on the enum's order: the values from UpRight to DownRight count as right, and everything
// from DownLeft on as left.
Vec2 vectorForDirection(ActionDPadDirection direction) {
    using enum ActionDPadDirection;
    if (direction >= UpRight && direction <= DownRight) return {1, 0};
    if (direction >= DownLeft) return {-1, 0};
    return {};
}

bool isLevel(Vec2 a, Vec2 b) {
    return std::abs(a.y - b.y) <= units(kLaneMargin).y;
}

std::optional<Vec2> collisionBetweenAttacker(Vec2 attacker, int facing, Vec2 target) {
    const float ahead = (target.x - attacker.x) * facing;
    const float behind = units(kReachBehind).x;
    const bool tooFarPast = facing > 0 ? ahead < -behind : ahead <= -behind;
    if (!isLevel(attacker, target) || ahead > units(kReachAhead).x || tooFarPast) return std::nullopt;
    return Vec2{(attacker.x + target.x) / 2, attacker.y} + units(facing > 0 ? 5 : -20, 10);
}

bool beamReaches(Vec2 front, Vec2 attacker, int facing, Vec2 target) {
    if (!isAtWaveHeight(front, target)) return false;
    return facing > 0 ? target.x >= attacker.x && front.x >= target.x : target.x <= attacker.x && front.x < target.x;
}

bool shotTouches(Vec2 shot, Vec2 target) {
    return isAtWaveHeight(shot, target) && std::abs(target.x - shot.x) < units(kShotRadius).x;
}

float waveDamage(WaveKind kind, float attackDamage, const HeroStats& attacker, const HeroStats& target) {
    const float kiGap = std::max(attacker.ki - target.ki, 0.0f);
    // Attack 100, defence 40 and 80 more ki give (60 + 2) / 2 = 31 for a small shot and (60 + 8) /
    // 2 = 34 for the others.
    return (attackDamage - target.defence + kiGap / (kind == WaveKind::SmallShot ? 40 : 10)) / 2;
}

float guardedDamage(float damage, float guard) {
    // Of 100 damage, a guard of 90 is above the 80 limit and lets 20 through; a guard of 50 lets
    // 50 through.
    return static_cast<float>(guard > kGuardedShare * damage ? 0.2 * damage : double{damage} - guard);
}

}  // namespace qv
