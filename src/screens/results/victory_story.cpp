#include "screens/results/victory_story.h"

#include "common/chapters.h"
#include "data/database.h"
#include "data/saved.h"
#include "engine/log.h"

namespace qv {
namespace {

// Reaching the first chapter's boss also gives every hero its first form.
bool CheckUnlockMap(Database& db, const DataMap& next) {
    if (next.isLocked() && !db.Execute("UPDATE DataMap SET MapUnlock = 'No' WHERE ID = ?", {next.ID})) return false;
    return next.MapName != "Frieza" || db.Execute(
                                           "UPDATE DataSkill SET Unlock = 'No' WHERE Unlock = 'Yes' AND SkillName IN "
                                           "('DrovikOzt1', 'FinalFormI', 'Super Buu', 'DrovikGs1')");
}

}  // namespace

std::string_view VictoryStory::LoadData() {
    const auto maps = Connection()->GetDataMap();
    if (const DataMap* map = findRow(maps, &DataMap::ID, saved::lastMap.get())) {
        currentMap = *map;
        if (map != &maps.back()) nextMap = *std::next(map);
    }
    chapter = chapterOf(saved::lastSaga.get());
    return kChapters[chapter].picture;
}

void VictoryStory::ChangeData(bool won, int stars) {
    const auto progress = [&](Database& db) {
        return db.Execute("UPDATE DataMap SET MapStar = ?1 WHERE ID = ?2 AND MapStar < ?1", {stars, currentMap.ID}) &&
               (!nextMap || CheckUnlockMap(db, *nextMap));
    };
    if (won && currentMap.ID != 0 && !transact(progress)) logError("The win of map {} was not stored", currentMap.ID);
    grant(won, storyReward(won, stars, currentMap, hero.OverAll), storyDropRange(chapter));
}

}  // namespace qv
