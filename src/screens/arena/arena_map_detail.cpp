// The panel that shows what the newest opponent is worth, and starts the fight.
#include <fmt/core.h>

#include "common/arena_prize.h"
#include "common/currency_bar.h"
#include "common/folding_panel.h"
#include "data/admob_helper.h"
#include "data/saved.h"
#include "screens/arena/arena_map.h"

namespace qv {
namespace {

constexpr int kZ = 200;
constexpr float kFoldSeconds = 0.12f;
constexpr float kHonorsX = 10;
constexpr Vec2 kGoScale{1.2f, 1.15f};

}  // namespace

void ArenaMap::CreateMapDetail() {
    Sprite* shade = addSprite("BlackSceen.png", {{}, {1.4f, 1.2f}, kZ});
    FoldingPanel* panel = add<FoldingPanel>(
        {.picture = "BgDetailMap.png", .place = {{0, 84}, {1.2f, 1.08f}, kZ}, .seconds = kFoldSeconds, .modal = false});
    detail_.panel = panel;
    panel->addContent(shade);

    const auto addPicture = [&](const char* picture, float y, float scale) {
        return panel->addContent(addSprite(picture, {{0, y}, {scale, scale}, kZ}));
    };
    const auto addText = [&](const char* text, Vec2 at, Vec2 scale) {
        return panel->addContent(addLabel(font::kGold, text, {at, scale, kZ}, kMiddleLeft));
    };
    constexpr Vec2 kHeading{0.7f, 0.6f};
    constexpr Vec2 kLine{0.65f, 0.55f};
    detail_.mapImage = addPicture("BgMapImage1.png", 184, 1);
    detail_.avatar = addPicture(kUnknownAvatar, 170, 0.75f);
    detail_.reward = addPicture("RandomItem.png", -76, 0.55f);
    addText("OverAll", {-114, 282}, kHeading);
    detail_.overAll = addText("", {20, 282}, kHeading);
    detail_.points = addText("", {-124, 80}, kLine);
    addText("Reward", {-124, 48}, kLine);
    detail_.honors = addText("", {kHonorsX, 48}, kLine);
    detail_.honorsIcon = addPicture(currencyIcon(Currency::Honors), 50, 0.6f);

    panel->addContent(
        addButton(menuButton_, "Close-icon.png", {{170, 280}, {0.7f, 0.7f}}, [this] { CloseDetailClick(); }));
    detail_.go = panel->addContent(addButton(menuButton_, "MapFightBt.png", {{0, -190}}, [this] { GoMapClick(); }));
}

void ArenaMap::Fight() {
    sound::click();
    setShown(btFight_, false);
    btGiveUp_->setEnabled(false);
    EnableClick(false);
    ShowMapDetail();
}

void ArenaMap::ShowMapDetail() {
    const DataArenaMap& opponent = listArenaMap_.back();
    detail_.avatar->setPicture(avatarPicture(opponent.MapsName));
    detail_.mapImage->setPicture(opponent.MapsStar > 3 ? "BgMapImage2.png" : "BgMapImage1.png");
    detail_.overAll->setText(std::to_string(opponent.MapsOverAll));
    detail_.points->setText(fmt::format("Reward {} Point", arenaPoints(selectedMapId_)));
    detail_.honors->setText(std::to_string(arenaHonors(opponent, listArenaMap_)));
    placeAt(detail_.honorsIcon, {kHonorsX + detail_.honors->contentSize().width / 2 + 32, 50});
    detail_.reward->setPicture(opponent.ItemsDrop);

    detail_.go->stopAllActions();
    scaleBy(detail_.go, {0, kGoScale.y});
    detail_.panel->open([this] { detail_.go->runAction(scaleToDesign(kFoldSeconds, kGoScale)); });
}

void ArenaMap::CloseDetailClick() {
    sound::back();
    detail_.panel->close();
    EnableClick(true);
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
