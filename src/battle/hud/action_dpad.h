// The eight-way direction pad of the battle's HUD. Its picture shows the direction that is pressed.
#pragma once

#include <array>
#include <string>

#include "engine/sprite.h"

namespace qv {

// Clockwise from the top.
enum class ActionDPadDirection { Centre, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

constexpr bool isVertical(ActionDPadDirection direction) {
    return direction == ActionDPadDirection::Up || direction == ActionDPadDirection::Down;
}

// The direction of a point that lies `offset` from the pad's middle. A border belongs to the straight direction.
ActionDPadDirection directionOf(Vec2 offset);

class ActionDPad;

class ActionDPadDelegate {
public:
    // Also for every new touch.
    virtual void actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection) {}
    // On every frame.
    virtual void actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection) {}
    // Also when the pad was locked in the meantime.
    virtual void actionDPadTouchEnded(ActionDPad*) {}

protected:
    ~ActionDPadDelegate() = default;
};

class ActionDPad : public Sprite {
public:
    // Its pictures are frames named by `prefix` and the direction, such as "dpad_upleft.png".
    static ActionDPad* dPadWithPrefix(std::string_view prefix) { return make<ActionDPad>(prefix); }
    explicit ActionDPad(std::string_view prefix);

    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    ActionDPadDelegate* delegate = nullptr;
    bool isHeld = false;
    bool isSpecial = false;  // Locked. A finger that was down holds nothing afterwards.

private:
    bool accepts(Vec2 location) const;
    void updateDirectionForTouchLocation(Vec2 location);
    void showDirection(ActionDPadDirection direction);

    // By direction, named once: the picture changes at every move of the finger.
    const std::array<std::string, 9> pictures_;
    ActionDPadDirection direction_ = ActionDPadDirection::Centre;
};

}  // namespace qv
