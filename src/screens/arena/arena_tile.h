// One of the five cards on a page of the arena's ladder: an opponent's rank, face, OverAll and drop box, or a blank.
#pragma once

#include "common/screen.h"
#include "data/records.h"

namespace qv {

class ArenaTile {
public:
    static constexpr int kPerPage = 5;
    static constexpr float columnOf(int slot) { return static_cast<float>(-460 + 230 * slot); }

    // Parked and transparent.
    ArenaTile(Screen& screen, Menu* menu, Callback onTap);

    // Null shows the blank card. The card is disabled.
    void show(const DataArenaMap* opponent) const;
    void setVisible(bool visible) const;
    void setEnabled(bool enabled) const { button_->setEnabled(enabled); }
    // Beyond the right edge of the screen.
    void park() const;
    void slideIn(int slot, Callback onArrival) const;

private:
    MenuItem* button_;
    Sprite* star_;
    Sprite* avatar_;
    Label* overAll_;
    Sprite* drop_;
};

}  // namespace qv
