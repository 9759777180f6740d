// Choosing a skill, paying for it, and the messages that refuse it or announce a new one.
#include <fmt/core.h>

#include "common/currency_bar.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "screens/skills/skill_rules.h"
#include "screens/skills/skill_scene.h"

namespace qv {

void SkillScene::UpgradeSkillClick(int row) {
    sound::click();
    const DataSkill& skill = book_.skills()[firstRow() + row];
    if (CheckEnoughKi(skill, book_.hero()) >= 1) {
        showNotice(fmt::format("You Need {} Ki", kiNeeded(skill)), "To Use This Skill");
    } else if (const DataSkill* form = unfinishedForm(book_.skills(), skill)) {
        showNotice(fmt::format("You Need Up Max Skill {} ", form->SkillName));
        placeAt(message_->title(), MessageBox::kTitle);
    } else {
        chosen_ = firstRow() + row;
        EnableUpgradeBt();
    }
    if (row == 0 && guideStep_ == GuideStep::UpgradeSkill) guidePointPrice();
}

void SkillScene::BuyUpgradeSkill(Currency currency) {
    if (!chosen_) return;
    const SkillPurchase purchase = book_.upgrade(*chosen_, currency);
    if (purchase == SkillPurchase::Raised || purchase == SkillPurchase::NewSkill) sound::effect("PaidCoin.mp3");
    report(purchase, currency);
    // Paid or not, so that a player without honors is not caught in the guide.
    if (currency == Currency::Honors && guideStep_ == GuideStep::UpgradeSkill) guidePriceTapped();
}

void SkillScene::BuySkillOzt() {
    if (onSale_) report(book_.buyForm(*onSale_), Currency::Gems);
}

void SkillScene::report(SkillPurchase purchase, Currency currency) {
    currencies_->refresh();
    if (purchase == SkillPurchase::TooPoor) {
        offerShop(currency);
        return;
    }
    if (purchase == SkillPurchase::NotStored) {
        sound::effect("Warning.mp3");
        // As with the screen's own messages, the answer frees what the guide has locked.
        tellRefused(*this, Refusal::Skill, [this] { enableClick(true); });
        return;
    }
    ChangeDataText();
    if (purchase == SkillPurchase::NewSkill) {
        sound::effect("Warning.mp3");
        showNotice("You Have New Skill!");
    }
}

// Answering a message frees the buttons that the guide has locked, since its lesson may have become impossible.
void SkillScene::showNotice(std::string title, std::string text) {
    const auto okClick = [this] {
        sound::click();
        enableClick(true);
    };
    message_->show({.title = std::move(title), .text = std::move(text), .onOk = okClick});
}

void SkillScene::offerShop(Currency currency) {
    sound::effect("Warning.mp3");
    const char* name = currency == Currency::Gems ? "Gems" : "Honors";
    const auto cancelClick = [this] {
        sound::back();
        enableClick(true);
    };
    message_->show({.title = fmt::format("Not Enough {} !!!", name),
                    .text = fmt::format("Buy More {}?", name),
                    .onOk = leaveBy([] { openShop(ShopMode::Honors); }),
                    .onCancel = cancelClick});
}

}  // namespace qv
