// The panel that shows what the newest opponent is worth, and starts the fight.
#include "common/arena_prize.h"
#include "common/hero_pictures.h"
#include "data/admob_helper.h"
#include "data/saved.h"
#include "screens/arena/arena_map.h"

namespace qv {
namespace {

constexpr int kZ = 200;
constexpr float kFoldSeconds = 0.12f;
constexpr Vec2 kGoScale{1.2f, 1.15f};

}  // namespace

void ArenaMap::CreateMapDetail() {
    Sprite* shade = addSprite("BlackSceen.png", {{}, {1.4f, 1.2f}, kZ});
    // The ladder, its page arrows and the screen's buttons stay live under the panel: the close and give-up buttons
    // work, and so do the page arrows on view, which page the ladder behind it and are drawn above the panel while it
    // is open. The tiles offer nothing meanwhile, since the panel opens with the newest chosen, and stay under it.
    FoldingPanel* panel = add<FoldingPanel>({.picture = "BgDetailMap.png",
                                             .place = {{0, 84}, {1.2f, 1.08f}, kZ},
                                             .seconds = kFoldSeconds,
                                             .live = StaysLive::menus({menuMap_, arrowMenu_, menuButton_})});
    detail_.panel = panel;
    panel->addContent(shade);
    detail_.preview = FightPreview(*this, *panel, {.y = 80, .avatarY = 170, .z = kZ});

    panel->addContent(
        addButton(menuButton_, "Close-icon.png", {{170, 280}, {0.7f, 0.7f}}, [this] { CloseDetailClick(); }));
    detail_.go = panel->addContent(addButton(menuButton_, "MapFightBt.png", {{0, -190}}, [this] { GoMapClick(); }));
}

void ArenaMap::Fight() {
    sound::click();
    setShown(btFight_, false);
    ShowMapDetail();
}

void ArenaMap::ShowMapDetail() {
    const DataArenaMap& opponent = listArenaMap_.back();
    detail_.preview->show({.avatar = avatarPicture(opponent.MapsName),
                           .isBoss = opponent.MapsStar > 3,
                           .overAll = opponent.MapsOverAll,
                           .points = arenaPoints(selectedMapId_),
                           .honors = arenaHonors(opponent.MapsStar, CheckHaveStarMap(opponent.MapsStar)),
                           .drop = opponent.ItemsDrop});
    showDetailMap(true);
}

void ArenaMap::showDetailMap(bool open) {
    if (!open) return detail_.panel->close();
    detail_.go->stopAllActions();
    scaleBy(detail_.go, {0, kGoScale.y});
    detail_.panel->open([this] { detail_.go->runAction(scaleToDesign(kFoldSeconds, kGoScale)); });
}

// The page arrows keep working after the close, or the ladder could not be paged again.
void ArenaMap::CloseDetailClick() {
    sound::back();
    showDetailMap(false);
    showOpponentButtons();
}

void ArenaMap::GoMapClick() {
    sound::click();
    {
        const settings::Batch batch;
        saved::gameMode.set(GameMode::Arena);
        saved::lastArenaMap.set(selectedMapId_);
    }
    AdmobHelper::hideBannerBotAd();
    AdmobHelper::loadBannerTop();
    AdmobHelper::showBannerTopAd();
    openBattle();
}

}  // namespace qv
