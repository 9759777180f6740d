/*
 * Builds the stat screen and leads out of it to the neighbouring ones. init() reads the hero and
 * its skills, makes the plan from the balance of points, creates the widgets, and only then sets
 * the step, the texts and the guide, which work on what was made before. Navigation clicks play
 * their sound and disable the buttons before they open the next screen.
 */
#include "screens/roster/upgrade_scene.h"

#include "common/advert_block.h"
#include "common/currency_bar.h"
#include "common/hero_pictures.h"
#include "common/left_column.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "common/stat_texts.h"
#include "common/warning_bar.h"
#include "data/database.h"
#include "data/skills.h"
#include "screens/roster/hero_store.h"

namespace qv {
namespace {

// One row step of 80 below the fourth stat, whose rowY() is -60.
constexpr float kPointsY = -140;

}  // namespace

bool UpgradeScene::init() {
    // init() still returns true here, so that there is a scene to carry the message. No buttons
    // exist yet, which is why the answer calls openPrevious() directly: CloseClick() would go
    // through enableClick() and its null pointers.
    if (!readHero()) {
        addSprite("BgSceen.png", {});
        tellUnread(*this, "This Hero Cannot Be Shown", [this] { openPrevious(); });
        return true;
    }
    // Starts with the whole balance unspent; the wallet itself is not changed by this.
    plan_ = StatPlan(Wallet::balance(Currency::Points));

    addPanels();
    CreateMenu();
    CreateText();
    currencyBar_ = add<CurrencyBar>({.onShop = [this] { ShopClick(); }});
    message_ = add<MessageBox>({.live = StaysLive::nothing()});
    CreateWarning();
    chooseStep(1);
    changeText();
    checkHero();
    // Has to follow CreateMenu() and the currency bar, whose buttons enableClick() dereferences.
    // guide_ is null until addGuide(), so the lessons come last.
    if (isGuidedFrom(GuideStep::RaiseStats)) {
        enableClick(false);
        addGuide();
        SetTutorial();
    }
    addAdvertBlock(*this, {.waitsForGuide = true});
    setTouchMode(TouchMode::Swallow);
    return true;
}

bool UpgradeScene::readHero() {
    const Connection db;
    const auto skills = db->GetDataSkill();
    if (!skills || !GetHeroByName()) return false;
    skills_ = skillsOf(*skills, heroName_);
    // The reset changes the stored row and not hero_, so the hero is read again after it.
    if (hasNegativeStat(hero_) && ResetCharacter(hero_)) return GetHeroByName();
    return true;
}

bool UpgradeScene::GetHeroByName() {
    const auto heroes = Connection()->GetDataHero();
    if (!heroes) return false;
    // A hero without a row is no failure: hero_ keeps what it held, which on the first read is the
    // default record.
    if (const DataHero* stored = findRow(*heroes, &DataHero::HeroName, heroName_)) hero_ = *stored;
    // The default record must not be saved over the hero whose name it bears.
    hero_.HeroName = heroName_;
    return true;
}

void UpgradeScene::addPanels() {
    addBackdrop();
    addSprite("BgHeroDetail.png", column::kCard);
    addSprite("UpgradeTab.png", {{170, 260}});
    addSprite("StatsBtClick.png", column::kTopTab);
    // Four stat bars and one for the points, each 2 above the line of its text: 182 for the row at
    // 180, down to -138 for the points at -140.
    for (const float y : {182, 102, 22, -58, -138})
        addSprite("BarStat.png", {{80, y}, {1, 1.3f}});
}

void UpgradeScene::CreateMenu() {
    Menu* menu = addMenu();
    itemButton_ = addButton(menu, "ItemBt.png", column::kMiddleTab, [this] { ItemSceneClick(); });
    for (const StatInfo& info : kStats) {
        // Copied so that the click handlers hold the value itself and do not depend on the loop's
        // variable.
        const Stat stat = info.stat;
        row(stat).up = addButton(menu, "UpStatBt.png", upPlace(stat), [this, stat] { UpStatClick(stat); });
        row(stat).down = addButton(menu, "DownStatBt.png", downPlace(stat), [this, stat] { DownStatClick(stat); });
    }
    for (size_t index = 0; index < kSteps.size(); ++index) {
        const Step& step = kSteps[index];
        // The handler may keep a reference to the step because kSteps is static and outlives the
        // buttons.
        stepButtons_[index] = addButton(menu, step.picture, {{step.x, kPointsY}, kButtonScale}, [this, &step] {
            sound::click();
            chooseStep(step.points);
        });
    }
    saveButton_ = addButton(menu, "SaveStatBt.png", kSavePlace, [this] { SaveClick(); });
    // The plan is still empty, so there is nothing to save.
    saveButton_->setEnabled(false);
    skillButton_ = addButton(menu, "SkillBt.png", column::kBottomTab, [this] { SkillSceneClick(); });
    closeButton_ = addCloseButton(addMenu(100), [this] { CloseClick(); });
}

void UpgradeScene::CreateText() {
    addPortrait(heroPortrait(heroName_), SetStar());
    addLabel(font::kGold, "OverAll : ", {{-50, 320}, {1.2f, 0.9f}}, kMiddleLeft);
    overAllLabel_ = addLabel(font::kGold, "", {{210, 320}, {1.2f, 0.9f}}, kMiddleLeft);

    const auto addText = [this](const char* font, std::string_view text, Vec2 at) {
        return addLabel(font, text, {at, {0.8f, 0.75f}}, kMiddleLeft);
    };
    const auto addCount = [&](const char* font, const char* caption, float captionX, int count, float countX) {
        addText(font, caption, {captionX, 260});
        addText(font, std::to_string(count), {countX, 260});
    };
    // Widened before the addition, so that two large counts cannot overflow an int; cappedInt()
    // then brings the sum back to one.
    addCount(font::kGold, "Game: ", -210, cappedInt(std::int64_t{hero_.Win} + hero_.Lose), -80);
    addCount(font::kGreen, "Win: ", 80, hero_.Win, 170);
    addCount(font::kRed, "Lose: ", 320, hero_.Lose, 430);

    for (const StatInfo& info : kStats) {
        const float y = rowY(info.stat);
        addText(font::kBlue, statName(info.stat), {-230, y});
        row(info.stat).value = addText(font::kGold, "", {0, y});
        row(info.stat).added = addText(font::kGreen, "", {180, y});
        row(info.stat).arrow = addSprite("Up.png", {{150, y + 2}, {0.9f, 1}});
    }
    addText(font::kBlue, "Point", {-230, kPointsY});
    pointsLabel_ = addText(font::kGreen, "", {0, kPointsY});
}

void UpgradeScene::CreateWarning() {
    constexpr int kZ = 300;
    // The warning leaves the menus to showWarning(), which disables the screen's buttons, so that a touch on one of
    // them reaches the layer and folds the warning; the cap warning keeps the four ways out working.
    auto* warning =
        add<WarningBar>({.at = {0, 20}, .z = kZ, .textScale = {0.8f, 0.7f}, .live = StaysLive::everything()});
    warning_ = warning;
    warningLabel_ = warning->label();
}

// Covers the save button too, whether or not the plan holds points. All the buttons and the
// currency bar must exist by then.
void UpgradeScene::enableClick(bool enabled) {
    enableNavigation(enabled);
    for (const StatRow& stat : rows_)
        setEnabled({stat.up, stat.down}, enabled);
    for (MenuItem* button : stepButtons_)
        button->setEnabled(enabled);
    saveButton_->setEnabled(enabled);
}

// Separate from enableClick(), so that the ways out can be switched without touching the stat,
// step and save buttons.
void UpgradeScene::enableNavigation(bool enabled) {
    setEnabled({currencyBar_->shopButton(), closeButton_, itemButton_, skillButton_}, enabled);
}

void UpgradeScene::ItemSceneClick() {
    sound::click();
    // Disabled before the next screen is opened, so that a second touch cannot start another
    // change of screen.
    enableClick(false);
    openEquipment(Origin::Solo);
}

void UpgradeScene::SkillSceneClick() {
    sound::click();
    enableClick(false);
    openSkills(Origin::Solo);
}

void UpgradeScene::ShopClick() {
    sound::click();
    enableClick(false);
    openShop(ShopMode::Default);
}

void UpgradeScene::CloseClick() {
    sound::back();
    enableClick(false);
    openPrevious();
}

// Also the answer to the message for an unread hero, so it must not rely on any widget. A screen
// entered from the team goes back there, and any other origin leads to the roster.
void UpgradeScene::openPrevious() {
    if (origin_ == Origin::Team)
        openSelectTeam();
    else
        openRoster(Origin::Solo);
}

}  // namespace qv
