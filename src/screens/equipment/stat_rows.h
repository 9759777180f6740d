// The hero's five figures on the equipment screen, each with an arrow and a green or red difference.
#pragma once

#include "common/widgets.h"
#include "screens/equipment/stat_changes.h"

namespace qv {

class StatRows : public Layer {
public:
    StatRows();

    // The hero as stored, without differences.
    void show(const DataHero& hero);
    // The figures that the hero would have after `changes`.
    void preview(const DataHero& hero, const StatChanges& changes);
    // The arrows and differences alone; the figures stay.
    void showChanges(const StatChanges& changes);

private:
    struct Row {
        Label* figure;
        Label* difference;
        Sprite* arrow;
    };

    Row addOverAllRow();
    Row addStatRow(Stat stat);

    std::array<Row, kStatRowCount> rows_;
};

}  // namespace qv
