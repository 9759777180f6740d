// A team fighter's avatar, health bar and health number. What was just lost stays on the bar for a moment.
#pragma once

#include <string_view>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace qv {

// Stays at its layer's origin while its pieces move.
class HealthDisplay : public Node {
public:
    // In design units.
    struct Places {
        Vec2 icon;
        Vec2 bar;
        Vec2 label;
    };

    static HealthDisplay* create(std::string_view avatar, float hp) { return make<HealthDisplay>(avatar, hp); }
    HealthDisplay(std::string_view avatar, float hp);

    void place(const Places& places);
    // Those of the outer slots have further to go, and take longer.
    void IconHeroMove(const Places& places, int slot);

    float percentage() const { return hpBar_->percentage(); }
    // After `delay` the number becomes `hp` and the bar runs to `percent`; its trail follows half a second later.
    void RunEffectHp(float hp, float percent, float delay);
    // The avatar pulses and the whole display leaves, in eight steps of that length.
    void HideIcon(float stepSeconds);

private:
    ProgressBar* addBar(std::string_view picture);

    Sprite* barFrame_;
    ProgressBar* lostHpBar_;
    ProgressBar* hpBar_;
    Sprite* avatar_;
    Label* hpLabel_;
};

}  // namespace qv
