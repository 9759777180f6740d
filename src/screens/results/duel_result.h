// The result of a fight of one against one: honors and points on the left, at most one drop on the right.
#pragma once

#include "screens/results/result_screen.h"
#include "screens/results/rewards.h"

namespace qv {

class DuelResult : public ResultScreen {
public:
    bool init() override;

protected:
    // Reads what was fought, and returns the picture of the place.
    virtual std::string_view LoadData() = 0;
    // Stores the mode's progress and calls grant().
    virtual void ChangeData(bool won, int stars) = 0;
    // The mode's own drop, which comes before keys, tickets and gems.
    virtual void dropItem() = 0;
    virtual void openMap() = 0;

    // Pays, and after a win rolls the drop.
    void grant(bool won, Reward reward, int dropRange);
    // Stores the item and shows it as the drop. One that could not be stored is not shown.
    bool CreateItem(const DataItem& item);
    void showDrop(std::string_view picture);

    DataHero hero;  // The default record, of ID 0, when the hero has no row.

private:
    void CreateText();
    void dropCurrency(Currency currency, int amount, std::string_view picture);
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
