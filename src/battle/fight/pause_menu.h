// The pause button, the panel that it opens and the help picture. The battle's touch handler works them, because they
// must answer while time stands still.
#pragma once

#include "engine/sprite.h"

namespace qv {

class HudLayer;

class PauseMenu {
public:
    enum class View { Nothing, PauseButton, Panel, Help };
    enum class Choice { None, Pause, Resume, Home, Help };

    explicit PauseMenu(Node& parent);

    void show(View view);
    // The pause button, resume and the help picture are the HUD's control Pause.
    void addControls(HudLayer& hud) const;
    // Any touch dismisses the help picture, which resumes.
    Choice choiceAt(Vec2 touch) const;

private:
    Sprite* pauseBt_;
    Sprite* helpBt_;
    Sprite* resumeBt_;
    Sprite* homeBt_;
    Sprite* pausePanel_;
    Sprite* helpPanel_;
};

}  // namespace qv
