// The hero roster: sixteen heroes on two pages, from which the current one is picked and new ones are bought.
#pragma once

#include <array>

#include "common/hero_pictures.h"
#include "common/pager.h"
#include "common/price_tag.h"
#include "data/items.h"
#include "data/wallet.h"
#include "screens/roster/hero_offers.h"
#include "screens/roster/hero_screen.h"

namespace qv {

class CharacterScene : public HeroScreen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<CharacterScene>(origin); }
    explicit CharacterScene(Origin origin) : HeroScreen(origin) {}

    bool init() override;

private:
    static constexpr int kIconsPerPage = 8;
    static constexpr int kPages = 2;
    static constexpr Vec2 kTallButton{1, 1.2f};
    static constexpr Vec2 kGemRow{-490, 80};
    static constexpr Vec2 kHonorRow{-490, 170};

    // A price on a buy button.
    static constexpr PriceTag::Look kPriceLook{{-60, 0}, {-30, -4}, {0.9f, 0.8f}, kMiddleLeft, 101};

    // Where the select button lies for the hero at that place of the roster.
    static Vec2 selectButtonPlace(int place);

    // False where the heroes or the maps could not be read.
    bool readRoster();
    // That the roster cannot be read; its answer leaves the screen.
    void tellRosterUnread();
    void CreateMenu();
    void CreateText();
    // The strips of the chosen hero's stars and of a roster icon's.
    std::string SetStar() const;
    static std::string SetStarIcon(int star) { return smallStarStrip(star); }

    // Choosing.
    const DataHero* heroAt(int icon) const { return rowAt(roster_.heroes, pager_.page() * kIconsPerPage + icon); }
    const DataHero* selectedHero() const { return findRow(roster_.heroes, &DataHero::HeroName, heroName_); }
    void ChangeDataIcon();
    void SetSelectHero();
    void ChangeSelectHero();
    void CheckHero();
    void EnableItemClick(bool on);
    void enableClick(bool on);
    void disableAllClick();

    void IconClick(int icon);
    void turnToPage(int page);
    void SelectHeroClick();
    void AvatarClick();
    void UpgradeSceneClick();
    void ShopClick();
    void CloseClick();
    void openPrevious();

    // Buying.
    void UnlockHeroClick();
    void BuyGemHeroClick();
    void BuyCoinHeroClick();
    void buyHero(Currency currency, int HeroOffer::*price, const char* shortage, const char* question);
    void ClearIsHero();
    void showMessenge(const char* title, const char* text);
    // Closes the shortage message, if it is open, as its OK would.
    void endShortageMessage();
    void enableSelectButton(bool on);
    void okClick();
    void cancelClick();

    // The first-run guide.
    bool isGuided() const { return isGuidedFrom(GuideStep::UnlockHero); }
    void SetTutorial();
    void guideUnlock();
    void guidePurchase();
    void guideSelect();
    struct Lessons;

    Roster roster_;

    std::array<MenuItem*, kIconsPerPage> iconButtons_{};
    std::array<Sprite*, kIconsPerPage> iconStars_{};
    MenuItem* avatarButton_ = nullptr;
    Pager pager_;                 // Up to the first page, down to the second.
    Menu* buttonMenu_ = nullptr;  // All but the portrait, the page arrows, the roster icons and the shop button.
    MenuItem* upgradeButton_ = nullptr;
    MenuItem* unlockButton_ = nullptr;
    MenuItem* closeButton_ = nullptr;
    MenuItem* selectHeroButton_ = nullptr;
    PriceTag gemRow_;
    PriceTag honorRow_;
    Label* overAllLabel_ = nullptr;
    std::array<Label*, kStats.size()> statLabels_{};
};

}  // namespace qv
