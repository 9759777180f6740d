/*
 * Fills the folding panel with one map's facts and lets the Fight button grow and shrink along
 * with it. StoryMap calls show() for a tapped map and hide() on closing or on a change of chapter.
 */
#include "screens/story/map_detail.h"

#include "data/items.h"

namespace qv {
namespace {

constexpr int kZ = 200;
constexpr float kFightGrowSeconds = 0.12f;

}  // namespace

MapDetail::MapDetail(Screen& screen, const Options& options)
    : FoldingPanel(screen, {.picture = "BgDetailMap.png",
                            .place = {{0, 4}, {1, 1.06f}, kZ},
                            .live = StaysLive::everything(),
                            .menuZ = 300}),
      preview(screen, *this, {.y = 0, .avatarY = 93, .z = kZ}) {
    closeDetailButton = addContent(addButton(menu(), "Close-icon.png", {{150, 200}, {0.7f, 0.7f}}, options.onClose));
    fightButton = addContent(addButton(menu(), "MapFightBt.png", {{0, -256}, {0.7f, 0.7f}}, options.onFight));
}

void MapDetail::show(const Contents& contents) {
    const DataMap& map = contents.map;
    preview.show({.avatar = contents.avatar,
                  .isBoss = contents.isBoss,
                  .overAll = map.MapOverAll,
                  .points = contents.points,
                  .honors = map.MoneyDrop,
                  .drop = itemPicture(map.ItemTypeDrop, dropStar(map))});

    // Ends a shrinking that hide() may have left running, which would work against the growth.
    fightButton->stopAllActions();
    // Captures the flag by value, because `contents` may be gone when this runs.
    open([this, closable = contents.closable] {
        closeDetailButton->setEnabled(closable);
        fightButton->runAction(scaleToDesign(kFightGrowSeconds, {1, 1.1f}));
    });
}

// Is also called when the chapter turns, whether or not the panel is open.
void MapDetail::hide() {
    close();
    fightButton->stopAllActions();
    fightButton->runAction(scaleToDesign(kFightGrowSeconds, {0, 1.1f}));
}

}  // namespace qv
