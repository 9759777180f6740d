// The skill screen: the current hero's skills and forms, three at a time, to be raised for honors or gems.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/guide_overlay.h"
#include "common/hero_pictures.h"
#include "common/pager.h"
#include "common/price_tag.h"
#include "common/screen.h"
#include "data/saved.h"
#include "screens/skills/skill_book.h"

namespace qv {

class CurrencyBar;
class MessageBox;
class SkillRow;

class SkillScene : public Screen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<SkillScene>(origin); }
    explicit SkillScene(Origin origin) : origin_(origin) {}

    bool init() override;

private:
    static constexpr int kRows = 3;
    static constexpr Vec2 kButtonScale{1, 1.05f};
    static constexpr Vec2 kPriceScale{0.8f, 0.7f};

    // Building, scrolling and leaving (skill_scene.cpp).
    void createBackgrounds();
    void CreateText();
    // The strip of the hero's stars.
    std::string SetStar() const { return starStrip(book_.hero().HeroStar); }
    void CreateMenu();
    // A button with a price on it, which moves to the row that it is for.
    PriceTag addCostButton(Menu* menu, Currency currency, Callback onTap);
    void ChangeDataText();
    void EnableUpgradeBt();
    void scroll(int by);
    int firstRow() const { return list_.page(); }
    void enableClick(bool enabled);
    Callback leaveBy(Callback route);
    void CloseClick();
    // The screen that this one was opened from, or home once the guide has passed it.
    void openPrevious();

    // Upgrading and buying (skill_scene_upgrade.cpp).
    void UpgradeSkillClick(int row);
    void BuyUpgradeSkill(Currency currency);
    void BuySkillOzt();
    void report(SkillPurchase purchase, Currency currency);
    void showNotice(std::string title, std::string text = "");
    void offerShop(Currency currency);

    // The first-run guide (skill_scene_guide.cpp).
    void createGuide();
    void SetTutorial();
    struct Lessons;
    void explainThen(const GuideOverlay::Lesson& why, Callback lesson);
    void guidePointUpgrade();
    void guidePointPrice();
    void guidePriceTapped();
    void guidePointClose();

    const Origin origin_;
    const std::string heroName_ = saved::lastHero.get();
    GuideStep guideStep_ = saved::guideStep.get();
    SkillBook book_{heroName_};
    // The list's top row, scrolled one row at a time, and the arrows up and down.
    Pager list_;
    // Places in the book's list: of the skill whose prices are shown, and of the form on sale in view.
    std::optional<int> chosen_;
    std::optional<int> onSale_;

    std::array<SkillRow*, kRows> rows_{};
    std::array<MenuItem*, kRows> upgradeButtons_{};
    MenuItem* itemButton_ = nullptr;
    MenuItem* statsButton_ = nullptr;
    MenuItem* closeButton_ = nullptr;
    PriceTag gemCost_;
    PriceTag honorCost_;
    PriceTag formCost_;
    CurrencyBar* currencies_ = nullptr;
    MessageBox* message_ = nullptr;

    // Only during the guide.
    GuideOverlay* guide_ = nullptr;
    Sprite* guideCostIcon_ = nullptr;
    Label* guideCostLabel_ = nullptr;
};

}  // namespace qv
