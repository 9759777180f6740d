// The tug of war between two third skills that have met. The enemy pushes the meeting point on every frame, the player
// pushes back with each tap, and a bar or a countdown decides.
#pragma once

#include <array>
#include <optional>

#include "battle/fight/special_beam.h"
#include "common/side.h"
#include "engine/label.h"
#include "engine/progress_bar.h"

namespace qv {

class HudLayer;

class Struggle {
public:
    // Bar, countdown and tap buttons stand still on `screen`; the flash moves with the heads on `stage`.
    Struggle(Node& screen, Node& stage, SpecialBeam& beam);

    // When the heads have met. `actor` owns the first one.
    void begin(Side actor);
    // Returns the winner on the frame that decides.
    std::optional<Side> update(float seconds);
    // Counts if the touch is on a tap button. `powerRatio` is the enemy's power over the player's.
    void tapVSKameSpecial(Vec2 touch, float powerRatio);
    // The tap buttons are the HUD's control Guard.
    void addControls(HudLayer& hud) const;

private:
    // Towards the enemy, in battle units.
    void push(float distance);
    // Returns whether the countdown has run out.
    bool countDown(float seconds);
    void setShown(bool shown);

    SpecialBeam& beam_;
    ProgressBar* vsBar_;  // Rises as the meeting point moves right.
    Sprite* vsBarFrame_;
    Label* vsCountLabel_;
    std::array<Sprite*, 2> vsTaps_;
    Sprite* effectDoKame_;

    Side leftSide_ = Side::Hero;
    float vsMeetX_ = 0;
    int vsCount_ = 0;
    float vsClock_ = 0;
};

}  // namespace qv
