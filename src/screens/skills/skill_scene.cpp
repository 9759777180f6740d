/*
 * Builds the skill screen and keeps three reusable rows in step with the book's list. The pager's
 * page is the index of the top row, and rows, buttons and prices all add their own row number to
 * it. ChangeDataText() redraws everything and drops the choice, while EnableUpgradeBt() just
 * rearranges buttons and prices around the current choice. The price buttons carry no index: they
 * act on chosen_ or onSale_, which must therefore match what is on view.
 */
#include "screens/skills/skill_scene.h"

#include "common/advert_block.h"
#include "common/currency_bar.h"
#include "common/hero_pictures.h"
#include "common/left_column.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "screens/skills/skill_row.h"
#include "screens/skills/skill_rules.h"

namespace qv {
namespace {

constexpr Vec2 kArrowScale{0.9f, 1};
constexpr int kPriceZ = 120;
// The gem price stands this far above the middle of its row, and the honor price as far below.
constexpr Vec2 kPriceOffset{0, 32};

}  // namespace

bool SkillScene::init() {
    // Nothing else is built in this case, so the widget pointers stay null. The answer to the
    // notice may still call openPrevious(), which needs just the origin and the guide step.
    if (!book_.isRead()) {
        addSprite("BgSceen.png", {});
        tellUnread(*this, "These Skills Cannot Be Shown", [this] { openPrevious(); });
        return true;
    }
    createBackgrounds();
    CreateText();
    CreateMenu();
    currencies_ = add<CurrencyBar>({.onShop = leaveBy([] { openShop(ShopMode::Honors); })});
    message_ = add<MessageBox>({.okAlone = {174, -60}, .live = StaysLive::nothing()});
    // Has to follow the menu, whose buttons it shows and hides, and come before the guide, whose
    // locking looks at which buttons are visible.
    ChangeDataText();
    if (guideStep_ == GuideStep::UpgradeSkill || guideStep_ == GuideStep::FirstFight) createGuide();
    addAdvertBlock(*this, {.waitsForGuide = true});
    return true;
}

void SkillScene::createBackgrounds() {
    addSprite("BgSceen.png", {});
    addSprite("BgHeroSelect.png", {{170, 60}});
    addSprite("BarMenu.png", column::kBar);
    addSprite("BgHeroDetail.png", column::kCard);
    addSprite("SkillsBtClick.png", column::kBottomTab);
}

void SkillScene::CreateText() {
    addSprite(heroPortrait(heroName_), column::kCard);
    addSprite(SetStar(), column::kStars);
    for (int row = 0; row < kRows; ++row)
        rows_[row] = addChild(make<SkillRow>(row));
}

void SkillScene::CreateMenu() {
    Menu* menu = addMenu();
    itemButton_ = addButton(menu, "ItemBt.png", column::kMiddleTab, leaveBy([] { openEquipment(Origin::Solo); }));
    statsButton_ = addButton(menu, "StatsBt.png", column::kTopTab, leaveBy([] { openStatUpgrade(Origin::Solo); }));
    list_.addArrows(menu, {"TapUpBt.png", {{180, 350}, kArrowScale}, [this] { scroll(-1); }},
                    {"TapDownBt.png", {{180, -256}, kArrowScale}, [this] { scroll(1); }});
    // The last top row is the one that shows the last skill at the bottom.
    list_.setLastPage(static_cast<int>(std::ssize(book_.skills())) - kRows);
    for (int row = 0; row < kRows; ++row)
        upgradeButtons_[row] = addButton(menu, "UpgradeSkill.png", {SkillRow::buttonPlace(row), kButtonScale},
                                         [this, row] { UpgradeSkillClick(row); });
    gemCost_ = addCostButton(menu, Currency::Gems, [this] { BuyUpgradeSkill(Currency::Gems); });
    honorCost_ = addCostButton(menu, Currency::Honors, [this] { BuyUpgradeSkill(Currency::Honors); });
    formCost_ = addCostButton(menu, Currency::Gems, [this] { BuySkillOzt(); });
    closeButton_ = addCloseButton(addMenu(100), [this] { CloseClick(); });
}

// The tag gets no position here; EnableUpgradeBt() moves it to a row when it has a price to show.
PriceTag SkillScene::addCostButton(Menu* menu, Currency currency, Callback onTap) {
    const float amountDrop = currency == Currency::Gems ? 6 : 4;
    return {*this,
            currency,
            {{56, 0}, {26, -amountDrop}, kPriceScale, kMiddleRight, kPriceZ},
            addButton(menu, "CostButton.png", {.scale = kButtonScale}, std::move(onTap))};
}

// Draws the list anew, with no skill chosen.
void SkillScene::ChangeDataText() {
    // Cleared before the buttons are arranged, or the prices would stay with an index that may
    // have scrolled away.
    chosen_.reset();
    for (int row = 0; row < kRows; ++row)
        rows_[row]->show(book_.skills(), firstRow() + row);
    list_.showArrows();
    EnableUpgradeBt();
}

// Starts by hiding all prices and forgetting the form on sale, then brings back what the rows in
// view call for. The upgrade button of the chosen skill gives way to its two prices.
void SkillScene::EnableUpgradeBt() {
    for (const PriceTag& cost : {gemCost_, honorCost_, formCost_})
        cost.hide();
    onSale_.reset();
    for (int row = 0; row < kRows; ++row) {
        const int index = firstRow() + row;
        const DataSkill* skill = rowAt(book_.skills(), index);
        // An empty chosen_ equals no index, so without a choice no button is held back.
        setShown(upgradeButtons_[row], skill && canBeUpgraded(*skill) && index != chosen_);
        if (!skill) continue;
        const Vec2 at = SkillRow::buttonPlace(row);
        if (index == chosen_) {
            // In the top row, at height 220, the gem price stands at 252 and the honor price at
            // 188.
            gemCost_.showAt(at + kPriceOffset, upgradePrice(*skill, Currency::Gems));
            honorCost_.showAt(at - kPriceOffset, upgradePrice(*skill, Currency::Honors));
        } else if (isOnSale(book_.skills(), *skill)) {
            onSale_ = index;
            formCost_.showAt(at, kFormPrice);
        }
    }
}

void SkillScene::scroll(int by) {
    list_.turn(by);
    ChangeDataText();
}

// Reads all of these buttons, so the currency bar and the menu must exist. A hidden button stays
// disabled even when the rest are freed.
void SkillScene::enableClick(bool enabled) {
    for (MenuItem* button : {currencies_->shopButton(), closeButton_, itemButton_, statsButton_, list_.back(),
                             list_.next(), upgradeButtons_[0], upgradeButtons_[1], upgradeButtons_[2], gemCost_.button,
                             honorCost_.button, formCost_.button})
        button->setEnabled(enabled && button->isVisible());
}

// Wraps a way out of the screen. The buttons are disabled before the route runs, so a second tap
// cannot start another one.
Callback SkillScene::leaveBy(Callback route) {
    return [this, route = std::move(route)] {
        sound::click();
        enableClick(false);
        route();
    };
}

void SkillScene::CloseClick() {
    sound::back();
    enableClick(false);
    openPrevious();
}

// While the guide is still at the upgrade lesson or before it, the way back is the roster, not
// home.
void SkillScene::openPrevious() {
    if (origin_ == Origin::Team)
        openSelectTeam();
    else if (guideStep_ > GuideStep::UpgradeSkill)
        openHome();
    else
        openRoster(Origin::Solo);
}

}  // namespace qv
