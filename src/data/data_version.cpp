#include "data/data_version.h"

#include "data/database.h"
#include "data/items.h"
#include "data/saved.h"
#include "data/wallet.h"

namespace qv {
namespace {

void resetAdvertCount() {
    saved::clickAdv.set(0);
    saved::dayClickAdv.set(1);
}

// The settings may have been lost beside a played database. The guide begins with buying the first hero, so for
// somebody who owns one it would never let go.
GuideStep firstGuideStep() {
    return std::ranges::all_of(Connection()->GetDataHero(), &DataHero::isLocked) ? GuideStep::UnlockHero
                                                                                 : GuideStep::Finished;
}

void writeFirstRunSettings() {
    Wallet::reset();
    saved::vote.set(1);
    saved::guideStep.set(firstGuideStep());
    saved::lastMap.set(1);
    saved::lastArenaMap.set(1);
    saved::lastTeamMap.set(1);
    saved::showAd.set(true);
    saved::loadAdv.set(false);
    saved::winGame.set(false);
    saved::winStar.set(0);
    saved::gameMode.set(GameMode::Story);
    saved::lastLegend.set("Frieza");
    saved::lastSaga.set("Frieza");
    saved::lastHero.set("Verud");
    saved::musicOff.set(false);
    saved::newEnemy.set(true);
    resetAdvertCount();
}

// Saves of version 1 may hold these names with a blank at the end.
bool repairSixStarPictures(Database& db) {
    return std::ranges::all_of(kItemTypes, [&](const ItemTypeInfo& type) {
        const std::string picture = itemPicture(type.name, 6);
        return db.Execute("UPDATE DataItem SET ItemImage = ? WHERE ItemImage = ?", {picture, picture + " "});
    });
}

}  // namespace

void updateSave(int version) {
    createMissingTables();

    const settings::Batch allOrNothing;
    if (version <= 0) {
        writeFirstRunSettings();
        saved::dataVersion.set(1);
    } else if (version == 1) {
        if (!transact([](Database& db) { return resetArenaTable() && repairSixStarPictures(db); })) return;
        saved::newEnemy.set(true);
        saved::dataVersion.set(2);
    } else if (version == 2) {
        resetAdvertCount();
        saved::dataVersion.set(3);
    }
}

}  // namespace qv
