#include "screens/story/map_detail.h"

#include <fmt/core.h>

#include "data/items.h"

namespace qv {
namespace {

constexpr int kZ = 200;
constexpr Vec2 kMoneyAt{10, -32};
constexpr float kFightGrowSeconds = 0.12f;

}  // namespace

MapDetail::MapDetail(Screen& screen, const Options& options)
    : FoldingPanel(screen,
                   {.picture = "BgDetailMap.png", .place = {{0, 4}, {1, 1.06f}, kZ}, .modal = false, .menuZ = 300}) {
    const auto picture = [&](const char* name, Vec2 at, float scale) {
        return addContent(screen.addSprite(name, {at, {scale, scale}, kZ}));
    };
    const auto line = [&](const char* text, Vec2 at, Vec2 scale) {
        return addContent(screen.addLabel(font::kGold, text, {at, scale, kZ}, kMiddleLeft));
    };
    constexpr Vec2 kLarge{0.7f, 0.6f};
    constexpr Vec2 kSmall{0.65f, 0.55f};
    detailMapImage = picture("BgMapImage1.png", {0, 104}, 1);
    detailEnemyAvatar = picture("UnknowAvatar.png", {0, 93}, 0.75f);
    detailDropImage = picture("UnknowAvatar.png", {0, -156}, 0.55f);
    line("OverAll", {-114, 202}, kLarge);
    detailOverAllLabel = line("", {20, 202}, kLarge);
    detailPointLabel = line("", {-124, 0}, kSmall);
    line("Reward", {-124, -32}, kSmall);
    detailMoneyLabel = line("", kMoneyAt, kSmall);
    detailStarBar = picture("StarBar.png", {}, 0.6f);
    closeDetailButton = addContent(addButton(menu(), "Close-icon.png", {{150, 200}, {0.7f, 0.7f}}, options.onClose));
    fightButton = addContent(addButton(menu(), "MapFightBt.png", {{0, -256}, {0.7f, 0.7f}}, options.onFight));
}

void MapDetail::show(const Contents& contents) {
    const DataMap& map = contents.map;
    detailEnemyAvatar->setPicture(contents.avatar);
    detailMapImage->setPicture(contents.isBoss ? "BgMapImage2.png" : "BgMapImage1.png");
    detailPointLabel->setText(fmt::format("Reward {} Point", contents.points));
    detailOverAllLabel->setText(std::to_string(map.MapOverAll));
    detailMoneyLabel->setText(std::to_string(map.MoneyDrop));
    placeAt(detailStarBar, {kMoneyAt.x + detailMoneyLabel->contentSize().width / 2 + 32, -30});
    detailDropImage->setPicture(itemPicture(map.ItemTypeDrop, map.ItemDropLv));

    fightButton->stopAllActions();
    open([this, closable = contents.closable] {
        closeDetailButton->setEnabled(closable);
        fightButton->runAction(scaleToDesign(kFightGrowSeconds, {1, 1.1f}));
    });
}

void MapDetail::hide() {
    close();
    fightButton->stopAllActions();
    fightButton->runAction(scaleToDesign(kFightGrowSeconds, {0, 1.1f}));
}

}  // namespace qv
