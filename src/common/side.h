// The two sides of a battle, and a pair of values, one for each.
#pragma once

namespace qv {

enum class Side { Hero, Enemy };

inline constexpr Side kSides[] = {Side::Hero, Side::Enemy};

constexpr Side opponentOf(Side side) {
    return side == Side::Hero ? Side::Enemy : Side::Hero;
}

template <class T>
struct BySide {
    T hero{};
    T enemy{};

    constexpr T& operator[](Side side) { return side == Side::Hero ? hero : enemy; }
    constexpr const T& operator[](Side side) const { return side == Side::Hero ? hero : enemy; }
};

}  // namespace qv
