#include "data/data_version.h"

#include <vector>

#include "data/database.h"
#include "data/items.h"
#include "data/save_check.h"
#include "data/saved.h"
#include "data/wallet.h"

namespace qv {
namespace {

void resetAdvertCount() {
    saved::clickAdv.set(0);
    saved::dayClickAdv.set(1);
}

// The settings may have been lost beside a played database. The guide begins with buying the first hero, so for
// somebody who owns one it would never let go. Nothing where the heroes cannot be read: they are not unowned then.
std::optional<GuideStep> firstGuideStep() {
    const Rows<DataHero> heroes = Connection()->GetDataHero();
    if (!heroes) return std::nullopt;
    return std::ranges::all_of(*heroes, &DataHero::isLocked) ? GuideStep::UnlockHero : GuideStep::Finished;
}

// The keys that name rows of the database, or follow from what it holds.
void writeFirstRunProgress(GuideStep guideStep) {
    saved::guideStep.set(guideStep);
    saved::lastMap.set(1);
    saved::lastArenaMap.set(1);
    saved::lastTeamMap.set(1);
    saved::winGame.set(false);
    saved::winStar.set(0);
    saved::gameMode.set(GameMode::Story);
    saved::lastLegend.set("Frieza");
    saved::lastSaga.set("Frieza");
    saved::lastHero.set("Verud");
    saved::newEnemy.set(true);
}

void writeFirstRunSettings(GuideStep guideStep) {
    Wallet::reset();
    saved::vote.set(1);
    saved::showAd.set(true);
    saved::loadAdv.set(false);
    saved::musicOff.set(false);
    writeFirstRunProgress(guideStep);
    resetAdvertCount();
}

// "db.db" was lost or set aside beside settings that have been played: the heroes, items and maps are those of a new
// save again, and the guide that buys the first hero is the way back in. So the progress starts anew too, but no
// balance falls, and none stays below a new player's, which the guide needs. The player's own choices (the sound, the
// rating, the adverts) are kept.
//
// It is written at once, before the new tables are made, and says whether it reached the file; if not, nothing of it
// stays in memory either. Taken again it changes nothing, so a start that is killed before the tables are stored can
// find no tables and take it once more.
[[nodiscard]] bool restartBesideKeptSettings() {
    settings::Batch restart;
    constexpr Currency kCurrencies[] = {Currency::Gems, Currency::Honors, Currency::Points, Currency::TeamKeys,
                                        Currency::RaidTickets};
    std::vector<int> kept;
    for (const Currency currency : kCurrencies)
        kept.push_back(Wallet::balance(currency));
    Wallet::reset();
    for (size_t i = 0; i < kept.size(); ++i)
        if (const int least = Wallet::balance(kCurrencies[i]); kept[i] > least)
            Wallet::add(kCurrencies[i], kept[i] - least);
    // No hero of the new tables is owned.
    writeFirstRunProgress(GuideStep::UnlockHero);
    return restart.commit();
}

// Saves of version 1 may hold these names with a blank at the end.
bool repairSixStarPictures(Database& db) {
    return std::ranges::all_of(kItemTypes, [&](const ItemTypeInfo& type) {
        const std::string picture = itemPicture(type.name, 6);
        return db.Execute("UPDATE DataItem SET ItemImage = ? WHERE ItemImage = ?", {picture, picture + " "});
    });
}

}  // namespace

// Wherever a kill falls, the next start still sees the new save that this one began. On a first start the tables come
// first: until the settings that follow them are stored the data version stays 0, and the next start writes them
// again. Beside played settings the data version is already stored, and tables would pass for an old save, so their
// restart is stored before the tables are made.
std::optional<files::UnreadableFile> updateSave(int version) {
    if (version > 0 && !hasSaveTables() && !restartBesideKeptSettings()) return std::nullopt;
    // A game without one of its tables has nothing to show in its place, nor anywhere to store it.
    if (!createMissingTables() && lacksSaveTables())
        return files::UnreadableFile{files::writablePath(kDatabaseFile), "its missing tables could not be made"};

    if (version <= 0) {
        const std::optional<GuideStep> guideStep = firstGuideStep();
        if (!guideStep)
            return files::UnreadableFile{files::writablePath(kDatabaseFile), "its heroes could not be read"};
        const settings::Batch allOrNothing;
        writeFirstRunSettings(*guideStep);
        saved::dataVersion.set(1);
        return std::nullopt;
    }
    const settings::Batch allOrNothing;
    if (version == 1) {
        // The version says that the repair is made, so it follows only a repair that outlasts a power cut; until then
        // the next start makes it again.
        if (transactWritten([](Database& db) { return resetArenaTable() && repairSixStarPictures(db); }) !=
            disk::Written::Durably)
            return std::nullopt;
        saved::newEnemy.set(true);
        saved::dataVersion.set(2);
    } else if (version == 2) {
        resetAdvertCount();
        saved::dataVersion.set(3);
    }
    return std::nullopt;
}

}  // namespace qv
