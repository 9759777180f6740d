/*
 * Shows the heroes page by page in a grid, with the selected one's portrait, stats and buttons
 * beside it. The selection lives in heroName_: IconClick() changes and saves it, and
 * SetSelectHero() redraws the details from it. ChangeDataIcon() redraws the grid and is needed
 * after each page change. init() reads the roster before it builds anything else, since the later
 * steps look heroes up in it.
 */
#include "screens/roster/character_scene.h"

#include "common/advert_block.h"
#include "common/currency_bar.h"
#include "common/hero_pictures.h"
#include "common/left_column.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "common/stat_texts.h"
#include "data/database.h"

namespace qv {
namespace {

constexpr int kColumns = 4;

constexpr Vec2 iconPlace(int icon) {
    const int column = icon % kColumns;
    const int line = icon / kColumns;
    return {static_cast<float>(-176 + 230 * column), static_cast<float>(170 - 250 * line)};
}

}  // namespace

bool CharacterScene::init() {
    // Without a roster the screen holds just a background and a message that leads back. It still
    // returns true, so that the scene opens and the message can be seen.
    if (!readRoster()) {
        addSprite("BgSceen.png", {});
        tellRosterUnread();
        return true;
    }
    addBackdrop();
    CreateMenu();
    pager_.setLastPage(kPages - 1);
    // Opens on the page that holds the selected hero. It must be set before ChangeDataIcon() fills
    // the grid.
    pager_.setPage(rosterPlace(heroName_) / kIconsPerPage);
    CreateText();
    currencyBar_ = add<CurrencyBar>({.onShop = [this] { ShopClick(); }});
    // The shortage message leaves the screen's own buttons as they are, so a buy button pressed again asks again; the
    // shop button, the page arrows and the roster icons are dead under it, and so is the select button. The prices go
    // above the message with the buttons that they stand on.
    const std::vector<Node*> prices = {gemRow_.icon(), gemRow_.amount(), honorRow_.icon(), honorRow_.amount()};
    message_ = add<MessageBox>({.ok = {78, -60}, .live = StaysLive::menus({{buttonMenu_, prices}})});
    // Needs the buttons of CreateMenu() and the star sprites of CreateText(), whose pictures it
    // sets.
    ChangeDataIcon();
    SetSelectHero();
    if (isGuided()) {
        // Has to follow ChangeDataIcon(), which enables the icons again and would undo it.
        disableAllClick();
        addGuide();
        SetTutorial();
    }
    addAdvertBlock(*this, {.waitsForGuide = true});
    return true;
}

bool CharacterScene::readRoster() {
    const Connection db;
    auto heroes = db->GetDataHero();
    auto maps = db->GetDataMap();
    // Both tables are needed; if either read fails, roster_ is left as it was.
    if (!heroes || !maps) return false;
    roster_ = {std::move(*heroes), std::move(*maps)};
    return true;
}

void CharacterScene::tellRosterUnread() {
    tellUnread(*this, "The Heroes Cannot Be Shown", [this] { openPrevious(); });
}

Vec2 CharacterScene::selectButtonPlace(int place) {
    // Only the place within the page counts, so heroes at the same spot on different pages share a
    // position.
    return iconPlace(place % kIconsPerPage) - Vec2{0, 10};
}

void CharacterScene::CreateMenu() {
    Menu* icons = addMenu();
    avatarButton_ = addButton(icons, "BgHeroDetail.png", column::kCard, [this] { AvatarClick(); });
    pager_.addArrows(icons, {"TapUpBt.png", {{180, 350}, {1.2f, 1.2f}}, [this] { turnToPage(0); }},
                     {"TapDownBt.png", {{180, -250}, {1.2f, 1.2f}}, [this] { turnToPage(1); }});
    for (int icon = 0; icon < kIconsPerPage; ++icon)
        iconButtons_[icon] = addButton(icons, kUnknownIcon, {iconPlace(icon)}, [this, icon] { IconClick(icon); });

    buttonMenu_ = addMenu(100);
    upgradeButton_ =
        hidden(addButton(buttonMenu_, "UpgradeHeroBt.png", {{-492, 120}}, [this] { UpgradeSceneClick(); }));
    unlockButton_ = hidden(addButton(buttonMenu_, "UnlockHeroBt.png", {{-492, 120}}, [this] { UnlockHeroClick(); }));
    gemRow_ = PriceTag(*this, Currency::Gems, kPriceLook,
                       addButton(buttonMenu_, "BlankBt.png", {kGemRow, kTallButton}, [this] { BuyGemHeroClick(); }));
    honorRow_ =
        PriceTag(*this, Currency::Honors, kPriceLook,
                 addButton(buttonMenu_, "BlankBt.png", {kHonorRow, kTallButton}, [this] { BuyCoinHeroClick(); }));
    gemRow_.hide();
    honorRow_.hide();
    closeButton_ = addCloseButton(buttonMenu_, [this] { CloseClick(); });
    // Of a menu of its own: it lies on the roster, half under the shortage message, and stays there dead.
    selectHeroButton_ =
        addButton(addMenu(100), "SelectHeroBt.png", {{-176, 140}, kTallButton}, [this] { SelectHeroClick(); });
}

void CharacterScene::CreateText() {
    addPortrait(kUnknownPortrait, starStrip(1));

    // Returns the value label alone, as the caption never changes. The value is anchored at its
    // right end, so numbers of different lengths line up there.
    const auto addRow = [this](const char* caption, const char* font, float y, Vec2 scale) {
        addLabel(font, caption, {{-626, y}, scale}, kMiddleLeft);
        return addLabel(font, "", {{-360, y}, scale}, kMiddleRight);
    };
    overAllLabel_ = addRow("OverAll", font::kGold, -94, {0.78f, 0.75f});
    for (size_t row = 0; row < kStats.size(); ++row)
        statLabels_[row] =
            addRow(statName(kStats[row].stat), font::kBlue, -138 - 40 * static_cast<float>(row), {0.7f, 0.6f});

    for (int icon = 0; icon < kIconsPerPage; ++icon) {
        const Vec2 offset{icon % kColumns == 0 ? 4.0f : 0.0f, 80};
        iconStars_[icon] = addSprite(SetStarIcon(0), {iconPlace(icon) + offset});
    }
}

void CharacterScene::ChangeDataIcon() {
    EnableItemClick(true);
    pager_.showArrows();
    for (int icon = 0; icon < kIconsPerPage; ++icon) {
        const DataHero* hero = heroAt(icon);
        iconButtons_[icon]->setPicture(hero ? roster_.SetIcon(hero->HeroName) : kUnknownIcon);
        iconStars_[icon]->setPicture(SetStarIcon(hero ? hero->HeroStar : 0));
    }
}

void CharacterScene::SetSelectHero() {
    // A hero for whom findOffer() finds nothing leaves the button at its last position, but it is
    // shown all the same.
    if (findOffer(heroName_)) placeAt(selectHeroButton_, selectButtonPlace(rosterPlace(heroName_)));
    setShown(selectHeroButton_, true);
    ChangeSelectHero();
    CheckHero();
}

void CharacterScene::ChangeSelectHero() {
    const DataHero* row = selectedHero();
    // If the selected hero has no row, a default one supplies the numbers, so the labels are still
    // written.
    const DataHero hero = row ? *row : DataHero{};
    avatarSprite_->setPicture(roster_.SetAvatar(heroName_));
    starSprite_->setPicture(SetStar());
    overAllLabel_->setText(wholeNumber(hero.OverAll));
    for (size_t stat = 0; stat < kStats.size(); ++stat)
        statLabels_[stat]->setText(wholeNumber(hero.*kStats[stat].ofHero));
}

std::string CharacterScene::SetStar() const {
    const DataHero* hero = selectedHero();
    return starStrip(hero ? hero->HeroStar : 1);
}

void CharacterScene::CheckHero() {
    // A true CheckUnlockHero() means not owned here. The unlock button asks for more: the hero
    // must not be owned, and CheckLockHero() must be false as well.
    const bool owned = !roster_.CheckUnlockHero(heroName_);
    setShown(unlockButton_, !owned && !roster_.CheckLockHero(heroName_));
    // The portrait leads to the stat screen without moving the guide on.
    avatarButton_->setEnabled(owned && !isGuided());
    // This only takes the button away; showing it for an owned hero is left to AvatarClick().
    if (!owned) setShown(upgradeButton_, false);
}

void CharacterScene::EnableItemClick(bool on) {
    // Switching on reaches only the icons that have a hero on this page, while switching off
    // reaches them all. IconClick() relies on this.
    for (int icon = 0; icon < kIconsPerPage; ++icon)
        iconButtons_[icon]->setEnabled(on && heroAt(icon));
}

void CharacterScene::enableClick(bool on) {
    setEnabled({currencyBar_->shopButton(), pager_.back(), pager_.next()}, on);
    EnableItemClick(on);
}

// Includes the close button, so the player cannot leave by it until it is enabled again. The
// handlers that open another screen call this first, so that a second tap on these buttons does
// nothing.
void CharacterScene::disableAllClick() {
    enableClick(false);
    setEnabled({avatarButton_, upgradeButton_, selectHeroButton_, closeButton_, unlockButton_}, false);
}

void CharacterScene::IconClick(int icon) {
    sound::effect("SelectUpGrade.mp3");
    // The pointer is used without a test because an icon without a hero is never enabled by
    // EnableItemClick().
    heroName_ = heroAt(icon)->HeroName;
    saved::lastHero.set(heroName_);
    // Gives the previously chosen icon its click back. The new one is switched off only at the
    // end, since enabling the icons later would undo that.
    EnableItemClick(true);
    ClearIsHero();
    SetSelectHero();
    iconButtons_[icon]->setEnabled(false);
}

void CharacterScene::turnToPage(int page) {
    // The pager takes a step, not a target: asking for page 1 gives a step of 1 from page 0 and 0
    // from page 1.
    pager_.turn(page - pager_.page());
    ChangeDataIcon();
    // The selected hero may not be on the new page, so the button that marks its place is hidden.
    // The selection and its details stay, and the next SetSelectHero() shows the button again.
    selectHeroButton_->setVisible(false);
}

void CharacterScene::SelectHeroClick() {
    sound::select();
    // The guide moves on only from this step, and before the ownership test, so either branch
    // below finds it advanced.
    if (guideStep_ == GuideStep::SelectHero) advanceGuide(GuideStep::RaiseStats);
    // A hero not yet owned only has the selection drawn again; an owned one goes on to the stat
    // screen.
    if (roster_.CheckUnlockHero(heroName_)) {
        EnableItemClick(true);
        ClearIsHero();
        SetSelectHero();
    } else {
        disableAllClick();
        openStatUpgrade(Origin::Solo);
    }
}

void CharacterScene::AvatarClick() {
    sound::click();
    setShown(upgradeButton_, true);
}

void CharacterScene::UpgradeSceneClick() {
    sound::click();
    disableAllClick();
    openStatUpgrade(Origin::Solo);
}

void CharacterScene::ShopClick() {
    sound::click();
    disableAllClick();
    openShop(ShopMode::Default);
}

void CharacterScene::CloseClick() {
    sound::back();
    openPrevious();
}

// Shared by the close button and the message about an unread roster, so both lead back to where
// the player came from.
void CharacterScene::openPrevious() {
    if (origin_ == Origin::Team)
        openSelectTeam();
    else
        openHome();
}

}  // namespace qv
