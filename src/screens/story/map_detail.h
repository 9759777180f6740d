// The panel that tells of one story map: its enemy, its strength and what a win brings.
#pragma once

#include "common/fight_preview.h"
#include "data/records.h"

namespace qv {

class MapDetail : public FoldingPanel {
public:
    struct Options {
        Callback onClose;
        Callback onFight;
    };

    struct Contents {
        const DataMap& map;
        std::string_view avatar;
        bool isBoss;
        int points;
        bool closable;  // The guide leaves only Fight.
    };

    MapDetail(Screen& screen, const Options& options);

    void show(const Contents& contents);
    void hide();

private:
    FightPreview preview;
    MenuItem* closeDetailButton;
    MenuItem* fightButton;
};

}  // namespace qv
