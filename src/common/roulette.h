// Draws that are put on show: the pictures that flash by, and the box that a random item comes out of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/folding_panel.h"

namespace qv {

// Runs a sprite through the pictures. They say nothing of the outcome.
ActionPtr roulette(const std::vector<std::string>& names, float secondsEach, int rounds);

class RandomItemBox : public FoldingPanel {
public:
    struct Options {
        Callback onTap;
        float captionX = 0;
        Vec2 captionAnchor = kMiddle;
        StaysLive live;
        int menuZ = kZ - 1;  // Below the panel: of the button only the place counts.
    };

    RandomItemBox(Screen& screen, const Options& options);

    void show(std::string_view boxPicture);
    // Runs `spin`, shows the picture that `takeOut` then returns, and after a while calls `onClosing` and closes.
    void reveal(ActionPtr spin, std::function<std::string()> takeOut, Callback onClosing = {});

private:
    static constexpr int kZ = 500;

    Sprite* picture_;
    MenuItem* button_;
};

}  // namespace qv
