// The result of a fight of one against one: honors and points on the left, at most one drop on the right. It shows
// what was stored when the fight ended.
#pragma once

#include "screens/results/outcome.h"
#include "screens/results/result_screen.h"

namespace qv {

class DuelResult : public ResultScreen {
public:
    bool init() override;

protected:
    virtual GameMode mode() const = 0;
    // Reads what was fought, and returns the picture of the place.
    virtual std::string_view LoadData() = 0;
    // The mode's own drop, which comes before keys, tickets and gems: by default its picture.
    virtual void showItem() { showDrop(outcome.item.ItemImage); }
    virtual void openMap() = 0;

    void showDrop(std::string_view picture);

    DuelOutcome outcome;  // Stored before the screen was opened.

private:
    void CreateText();
    // Writes the outcome into the panels, which stay unrevealed until ShowResultPanels().
    void fillPanels();
    void showCurrency(Currency currency, std::string_view picture);
    void ShowResultPanels(bool won) final;
    void leave() final;

    Sprite* dropSprite = nullptr;
    Sprite* honorsIcon = nullptr;
    Sprite* pointsIcon = nullptr;
    Label* lbHonorsEarned = nullptr;
    Label* lbPointsEarned = nullptr;
    Label* lbDropAmount = nullptr;
};

}  // namespace qv
