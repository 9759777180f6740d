// Moving and saving points, and the message and the warning with which the screen refuses a click.
#include "common/currency_bar.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "common/stat_texts.h"
#include "data/database.h"
#include "data/payment.h"
#include "data/wallet.h"
#include "screens/roster/hero_store.h"
#include "screens/roster/upgrade_scene.h"

namespace qv {
namespace {

constexpr const char* kNotEnoughPoints = "Not Enough Points !!!";

}  // namespace

void UpgradeScene::chooseStep(int points) {
    pointStep_ = points;
    for (size_t index = 0; index < kSteps.size(); ++index) {
        const Step& step = kSteps[index];
        stepButtons_[index]->setNormalPicture(step.points == points ? step.chosenPicture : step.picture);
    }
}

void UpgradeScene::UpStatClick(Stat stat) {
    sound::click();
    if (!stopsAtCap(stat)) raise(stat);
    if (stat == Stat::Power && guideStep_ == GuideStep::RaiseStats) guideUpOrDown();
}

void UpgradeScene::raise(Stat stat) {
    MenuItem* upDefence = row(Stat::Defence).up;
    if (!plan_.raise(stat, pointStep_)) {
        offerPoints();
    } else if (stat == Stat::Defence && plan_.isAtDefenceLimit(hero_)) {
        // The click that reaches the limit still counts. Its texts come first, since they enable the Down and Save
        // buttons, which must be as dead as the rest under the warning.
        changeText();
        warn("Need Up More Hero Power To Continue");
        setShown(upDefence, false);
        return;
    } else if (stat == Stat::Power && !upDefence->isVisible() && !plan_.isAtDefenceLimit(hero_)) {
        setShown(upDefence, true);
    }
    changeText();
}

void UpgradeScene::DownStatClick(Stat stat) {
    sound::click();
    if (stopsAtCap(stat)) return;
    if (plan_.lower(stat, pointStep_))
        changeText();
    else
        refuseLowering();
    if (stat == Stat::Power && guideStep_ == GuideStep::RaiseStats) guideSave();
}

void UpgradeScene::SaveClick() {
    // The points go to the hero as it is stored now, read in the same change, so that a read that fails stores none.
    DataHero raised;
    const auto raise = [&](Database& db) {
        const auto heroes = db.GetDataHero();
        const DataHero* stored = heroes ? findRow(*heroes, &DataHero::HeroName, heroName_) : nullptr;
        if (!stored) return false;
        raised = plan_.appliedTo(*stored);
        return UpdateDataHero(raised);
    };
    const Payment paid = payFor(Currency::Points, plan_.pointsSpent(), raise);
    // Points that could not be taken for a raise that is stored stay the player's, as the bar shows.
    currencyBar_->refresh();
    if (!goodsStored(paid)) {
        if (paid == Payment::TooPoor) return offerPoints();
        // The points stay where they were moved, to be saved again.
        sound::effect("Warning.mp3");
        return tellRefused(*this, Refusal::Upgrade);
    }

    const settings::Batch batch;
    sound::effect("UpSkill.mp3");
    hero_ = raised;
    plan_ = StatPlan(Wallet::balance(Currency::Points));
    changeText();
    saveButton_->setEnabled(false);
    checkHero();
    if (guideStep_ == GuideStep::RaiseStats) {
        advanceGuide(GuideStep::EquipItem);
        SetTutorial();
    }
}

void UpgradeScene::changeText() {
    const DataHero raised = plan_.appliedTo(hero_);
    pointsLabel_->setText(std::to_string(plan_.pointsLeft()));
    overAllLabel_->setText(wholeNumber(raised.OverAll));
    for (const StatInfo& info : kStats) {
        const int added = plan_.added(info.stat);
        const StatRow& shown = row(info.stat);
        shown.value->setText(wholeNumber(raised.*info.ofHero));
        shown.added->setText(added > 0 ? std::to_string(added) : "");
        shown.arrow->setVisible(added > 0);
        shown.down->setEnabled(added > 0);
    }
    if (plan_.pointsSpent() > 0) saveButton_->setEnabled(true);
}

void UpgradeScene::checkHero() {
    if (CheckMaxUpgrade(hero_))
        ShowMaxStats();
    else if (const auto text = kiWarning(hero_, skills_))
        warn(*text);
}

void UpgradeScene::offerPoints() {
    const auto toShop = [] {
        sound::click();
        openShop(ShopMode::Points);
    };
    const auto stay = [this] {
        sound::back();
        endMessage();
    };
    enableClick(false);
    message_->show({.title = kNotEnoughPoints, .text = "Buy More Points?", .onOk = toShop, .onCancel = stay});
}

void UpgradeScene::refuseLowering() {
    const auto stay = [this] {
        sound::click();
        endMessage();
    };
    enableClick(false);
    message_->show({.title = kNotEnoughPoints, .onOk = stay});
}

// This enables Save too, which is the guide's only way on for a player without points.
void UpgradeScene::endMessage() {
    enableClick(true);
    changeText();
}

void UpgradeScene::warn(std::string_view text) {
    warningClicks_ = true;
    warningLabel_->setText(text);
    showWarning(true);
}

void UpgradeScene::showWarning(bool open) {
    enableClick(!open);
    if (open)
        warning_->open();
    else
        warning_->close();
}

void UpgradeScene::ShowMaxStats() {
    warn("This OverAll Is Highest Upgrade, Buy Another Hero");
    enableNavigation(true);
}

bool UpgradeScene::stopsAtCap(Stat stat) {
    if (!CheckMaxUpgrade(hero_)) return false;
    if (stat == Stat::Ki) warningClicks_ = true;
    showWarning(true);
    return true;
}

bool UpgradeScene::onTouchBegan(const Touch&) {
    if (std::exchange(warningClicks_, false)) sound::click();
    if (warning_->isOpen()) showWarning(false);
    return true;
}

}  // namespace qv
