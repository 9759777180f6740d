#include "team/menus/team_map.h"

#include <fmt/core.h>

#include "common/advert_block.h"
#include "common/save_notices.h"
#include "data/admob_helper.h"
#include "data/database.h"
#include "data/saved.h"
#include "data/wallet.h"
#include "engine/audio.h"
#include "team/fighter/team_assets.h"

namespace qv {
namespace {

struct CardPlaces {
    Vec2 centre;
    float firstDropX;
    float starsX;
    std::optional<float> secondDropX;  // Only the hard maps and the boss have a second drop.
};

constexpr CardPlaces kCardPlaces[] = {
    {{-290, 240}, -350, -210}, {{-290, 90}, -350, -210}, {{-290, -60}, -350, -210},   {{-290, -210}, -350, -210, -264},
    {{290, 240}, 226, 366},    {{290, 90}, 226, 366},    {{290, -60}, 226, 366, 310}, {{290, -210}, 226, 366, 310},
};

constexpr const char* kLockedImage = "MapTeamLock.png";
constexpr const char* kLockedIcon = "AvatarLock.png";

const char* GetMapImage(const DataMapTeam& map) {
    if (map.MapLv == "Normal") return "MapTeam1.png";
    return map.MapLv == "Hard" ? "MapTeam2.png" : "MapTeam3.png";
}

std::string GetStarImage(int stars) {
    return fmt::format("MapTeam{}Star.png", stars >= 1 && stars <= 3 ? stars : 0);
}

void showDrop(Sprite* icon, std::string_view drop) {
    icon->setVisible(drop != kNo);
    if (icon->isVisible()) icon->setPicture(fmt::format("{}.png", drop));
}

}  // namespace

TeamMap::TeamMap() : page_(GetPage(saved::lastTeamMap.get())) {
    addSprite("BgMapScene.png", {});
    // Maps that cannot be read are not all locked ones.
    Rows<DataMapTeam> maps = Connection()->GetDataMapTeam();
    if (!maps) {
        tellUnread(*this, "The Team Maps Cannot Be Shown", openSelectTeam);
        return;
    }
    dataMapTeam_ = std::move(*maps);
    CreateText();
    CreateMenu();
    CreateMessege();
    ChangeDataMap();
    lbAdvertise_ = addAdvertBlock(*this);
}

// The page of the map after the one that was chosen last.
int TeamMap::GetPage(int lastTeamMap) {
    return lastTeamMap >= 0 && lastTeamMap < kPages * kCardsInPage ? lastTeamMap / kCardsInPage : 0;
}

void TeamMap::CreateText() {
    addSprite("BarShop.png", {{-720, 358}, {1, 0.9f}});
    addSprite("Key.png", {{-520, 358}, {0.7f, 0.7f}});
    addLabel(font::kGold, std::to_string(Wallet::balance(Currency::TeamKeys)), {{-540, 354}, {0.9f, 0.7f}},
             kMiddleRight);
    addLabel(font::kGold, "Select Map", {{-140, 356}, {0.95f, 0.85f}}, kMiddleLeft);

    for (int index = 0; index < kCardsInPage; ++index) {
        const CardPlaces& places = kCardPlaces[index];
        const auto addDrop = [&](float x) {
            return addSprite("Armor1Sao.png", {{x, places.centre.y - 16}, {0.4f, 0.4f}});
        };
        cards_[index] = {
            .mapImage = addSprite(kLockedImage, {places.centre}),
            .mapIcon = addSprite(kLockedIcon, {places.centre + Vec2{-210, 4}, {0.6f, 0.6f}}),
            .itemDrop1Icon = addDrop(places.firstDropX),
            .itemDrop2Icon = places.secondDropX ? addDrop(*places.secondDropX) : nullptr,
            .mapStars = addSprite(GetStarImage(0), {{places.starsX, places.centre.y + 44}}),
        };
    }
}

void TeamMap::CreateMenu() {
    Menu* menu = addMenu();
    closeBt_ = addButton(menu, "Close-icon.png", {{614, 340}, {0.9f, 0.9f}}, [] {
        sound::back();
        openSelectTeam();
    });
    for (int card = 0; card < kCardsInPage; ++card)
        cards_[card].fightBt =
            addButton(menu, "FightMapTeam.png", {kCardPlaces[card].centre + Vec2{206, 0}, {1.05f, 1.2f}},
                      [this, card] { MapFightClick(card); });
    // Of a menu of their own, which answers under the message of keys.
    arrowMenu_ = addMenu();
    tapLeftBt_ = addButton(arrowMenu_, "TapLeft.png", {{-620, 20}, {1.1f, 1}}, [this] { turnPage(-1); });
    tapRightBt_ = addButton(arrowMenu_, "TapRight.png", {{620, 20}, {1.1f, 1}}, [this] { turnPage(1); });
}

// The page arrows page the cards behind the message and are drawn above its shade; the close and fight buttons are dead
// under it. The back key still leaves.
void TeamMap::CreateMessege() {
    message_ = add<MessageBox>(MessageBox::centred(20, 0, StaysLive::menus({arrowMenu_})));
}

void TeamMap::ChangeDataMap() {
    for (int card = 0; card < kCardsInPage; ++card)
        showMap(cards_[card], rowAt(dataMapTeam_, page_ * kCardsInPage + card));
    setShown(tapLeftBt_, page_ > 0);
    setShown(tapRightBt_, page_ < kPages - 1);
}

// Only a map that is open shows its own pictures, and only one that is locked hides its drops and its fight: a lock
// of any other text is neither.
void TeamMap::showMap(const Card& card, const DataMapTeam* map) {
    const DataMapTeam* open = map && map->isOpen() ? map : nullptr;
    card.mapImage->setPicture(open ? GetMapImage(*open) : kLockedImage);
    card.mapIcon->setPicture(open ? GetImageIcon(open->MapName) : kLockedIcon);
    card.mapStars->setPicture(GetStarImage(open ? open->MapStar : 0));
    const DataMapTeam* playable = map && !map->isLocked() ? map : nullptr;
    showDrop(card.itemDrop1Icon, playable ? playable->ItemTypeDrop1 : kNo);
    if (card.itemDrop2Icon) showDrop(card.itemDrop2Icon, playable ? playable->ItemTypeDrop2 : kNo);
    card.fightBt->setVisible(playable != nullptr);
}

const DataMapTeam* TeamMap::playableMapOn(int card) const {
    const DataMapTeam* map = rowAt(dataMapTeam_, page_ * kCardsInPage + card);
    return map && !map->isLocked() ? map : nullptr;
}

void TeamMap::enableClick(bool enabled) {
    closeBt_->setEnabled(enabled);
    for (const Card& card : cards_)
        card.fightBt->setEnabled(enabled);
}

void TeamMap::turnPage(int by) {
    sound::click();
    page_ += by;
    ChangeDataMap();
}

void TeamMap::MapFightClick(int card) {
    sound::click();
    enableClick(false);
    const settings::Batch together;
    saved::lastTeamMap.set(playableMapOn(card)->ID);
    // The key is paid with the battle's result (TeamGame).
    if (Wallet::canAfford(Currency::TeamKeys, 1))
        MoveScene();
    else
        offerKeys();
}

void TeamMap::offerKeys() {
    const auto okClick = [] {
        sound::click();
        openShop(ShopMode::Honors);
    };
    const auto cancelClick = [this] {
        sound::back();
        enableClick(true);
    };
    message_->show(
        {.title = "Not Enough Team Key !!!", .text = "Get More Team Key?", .onOk = okClick, .onCancel = cancelClick});
}

void TeamMap::MoveScene() {
    isLaunching_ = true;
    AdmobHelper::hideBannerBotAd();
    if (lbAdvertise_) lbAdvertise_->setVisible(false);
    audio::stopMusic();
    after(0.5f, [] {
        if (AdmobHelper::IsAdShowing() && saved::showAd.get()) AdmobHelper::showBannerTopAd();
        openRouter(Passage::TeamBattleStart);
    });
}

// Once Fight is pressed the battle must follow.
void TeamMap::onBackKey() {
    if (!isLaunching_) Screen::onBackKey();
}

}  // namespace qv
