// A round button of the battle's HUD, with a ring that shows how far it is from usable and an overlay that pulses
// while it is. It is hit by its position and radius alone, so a hidden button at its place still takes touches.
#pragma once

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace qv {

enum class HudButtonTag {
    None = 0,
    Fight = 1,
    KameNho = 2,
    LuyenKi = 3,
    SkillMenu = 4,
    Skill1 = 5,
    Skill2 = 6,
    Skill3 = 7,
    Defend = 14,
    Counter = 15,
    Trans1 = 16,
    Trans2 = 17,
    Trans3 = 18,
    Trans4 = 19,
    Trans5 = 20,
    Combo = 21,
};

// The rule by which a button enables itself on every frame.
enum class RingType {
    TimedCooldown,  // Disabled while btCooldown runs; the ring fills once in timeBt seconds.
    Gate,           // Disabled while the ring is at 1 % or more.
    Countdown,      // Disabled while btCooldown runs; countdownLabel shows the seconds left.
    Draining,       // A Gate whose ring empties by itself while the button is not held.
    None,           // Others decide.
};

class ActionButton;

class ActionButtonDelegate {
public:
    virtual void actionButtonWasPressed(ActionButton*) {}
    // On every frame and every move of the finger, unless the button is locked.
    virtual void actionButtonIsHeld(ActionButton*) {}
    // Also when the button was locked or taken away in the meantime.
    virtual void actionButtonWasReleased(ActionButton*) {}

protected:
    ~ActionButtonDelegate() = default;
};

class ActionButton : public Sprite {
public:
    // Both pictures are frames of a sheet.
    static ActionButton* create(std::string_view picture, std::string_view ringPicture, float radius) {
        return make<ActionButton>(picture, ringPicture, radius);
    }
    ActionButton(std::string_view picture, std::string_view ringPicture, float radius);

    // Moves the ring and the overlay too.
    void placeWithRing(Vec2 place);

    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    ActionButtonDelegate* delegate = nullptr;
    HudButtonTag tagBT = HudButtonTag::None;
    RingType typeBt = RingType::None;
    bool isHeld = false;
    bool isEnable = false;
    bool isSpecial = false;  // Locked: no touches, and its ring and cooldowns stand still.
    float btCooldown = 0;
    float timeBt = 100;

    // No children of the button: its creator adds them beside it.
    const Ref<ProgressBar> ring;
    const Ref<Sprite> overlay;
    // Optional, for a Countdown.
    Ref<Label> countdownLabel;
    Ref<Node> readyMarker;

private:
    void effectButton();
    void followRingRule(float seconds);
    void countDown(float seconds);
    void setUsable(bool usable);

    float radius_;
    float timeCooldown_ = 0;
    bool isCooldown_ = false;  // A press was too recent for another.
};

}  // namespace qv
