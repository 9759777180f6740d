// The upgrade screen from a complete pair to the result.
#include <fmt/core.h>

#include "data/numbers.h"
#include "screens/items/upgrade_item_scene.h"

namespace qv {
namespace {

enum Side { kLeft = -1, kRight = 1 };

// The two items meet at `centre` and shake against each other in mirror image, for 3.2 s in all.
ActionPtr clash(Vec2 centre, Side firstSwing) {
    struct Swing {
        float seconds;
        float offset;
    };
    constexpr Swing kSwings[] = {{0.4f, 0},  {0.4f, 40},  {0.3f, -40}, {0.3f, 40}, {0.2f, -40},
                                 {0.2f, 26}, {0.2f, -26}, {0.2f, 6},   {0.1f, -6}, {0.1f, 0}};
    std::vector<ActionPtr> steps{scaleToDesign(0.8f, {1, 1})};
    for (const Swing& swing : kSwings)
        steps.push_back(moveToPlace(swing.seconds, centre + Vec2{swing.offset * static_cast<float>(firstSwing), 0}));
    return act::sequence(std::move(steps));
}

// The main item melts away, for 1.8 s.
ActionPtr EndEffect() {
    return act::sequence(
        {act::spawn({scaleToDesign(0.5f, {1.1f, 1.1f}), act::fadeTo(0.7f, 0)}), scaleToDesign(1.1f, {1, 1})});
}

}  // namespace

void UpgradeItemScene::ChangeNewItem() {
    newItemPicture_->setPicture(
        makeItem(main_.item->ItemType, cappedInt(std::int64_t{main_.item->ItemStar} + 1)).ItemImage);
}

void UpgradeItemScene::SetMoneyUp() {
    costRow_.setAmountFollowed(std::to_string(upgradeCost(main_.item->ItemStar)));
}

void UpgradeItemScene::SetRateItem() {
    rateLabel_->setText(fmt::format("Rate : {}", upgradeChance(main_.item->ItemStar, material_.item->ItemStar).shown));
}

void UpgradeItemScene::UpClick() {
    if (isTeachingMaterial()) putGuideAway();
    if (!CheckFullListItem()) return warn(kSelectMore, dismissWith(sound::click));
    if (!Wallet::canAfford(Currency::Honors, upgradeCost(main_.item->ItemStar)))
        return warn(kNotEnoughHonors, dismissWith(sound::click), dismissWith(sound::back));
    if (!material_.item->isWorn()) return UpItemClick();
    // A removal under the question closes it, so the pair is whole when it is answered.
    warn(
        kWornMaterial, [this] { UpItemClick(); }, dismissWith(sound::back));
}

void UpgradeItemScene::UpItemClick() {
    sound::click();
    lock();
    ResetIsItem();
    boxMarker_->setVisible(false);
    showHonorsLess(upgradeCost(main_.item->ItemStar));
    Effect([this, main = *main_.item, material = *material_.item] { ApplyUpgradeResult(main, material); });
}

void UpgradeItemScene::Effect(Callback onEnd) {
    effectOverlay_->setVisible(true);
    for (Box* box : {&main_, &material_}) {
        box->copy->setPicture(box->item->ItemImage);
        box->copy->setVisible(true);
        fill(*box, std::nullopt);
    }
    material_.copy->runAction(act::sequence(
        {clash(kResultPlace, kLeft), act::hide(), act::call([this] { newItemPicture_->setPicture(kUnknownResult); })}));
    main_.copy->runAction(
        act::sequence({clash(kResultPlace, kRight), EndEffect(), act::hide(), act::call(std::move(onEnd))}));
}

void UpgradeItemScene::ApplyUpgradeResult(const DataItem& main, const DataItem& material) {
    std::vector<DataItem> others = materialsFor(main);
    std::erase_if(others, [&](const DataItem& item) { return item.ID == material.ID; });
    mainItemType_ = others.size() >= 2 ? std::optional(main.ItemType) : std::nullopt;

    // The price is written on its own, once the items are stored.
    const TradeOutcome outcome =
        upgradeItem(main, material, guideStep_ >= GuideStep::UpgradeItem ? Luck::Rigged : Luck::Fair);
    const settings::Batch together;
    End();
    // One that is not stored is no lost roll: it is not shown as one, and leaves the panel waiting for a new pair.
    if (!settle(outcome.stored, Refusal::Upgrade)) return ResetUp();

    sound::effect(outcome.made ? "UpCLass.mp3" : "Back.mp3");
    setResultText(resultLabel_, outcome);
    resultLabel_->setVisible(true);
    resultLabel_->runAction(act::sequence({act::delay(0.4f), scaleToDesign(0.8f, {1.6f, 1.1f}), act::fadeTo(0.4f, 0)}));
    if (outcome.made) {
        newItemPicture_->setPicture(outcome.made->ItemImage);
        detail_->show(*outcome.made);
    } else if (others.empty()) {
        showLastItem();
    } else {
        showFirst(others);
    }
    if (isTeachingMaterial()) finishUpgradeLesson();
}

void UpgradeItemScene::End() {
    effectOverlay_->setVisible(false);
    unlock();
    enableClick(true);
}

void UpgradeItemScene::ResetUp() {
    newItemPicture_->setPicture(kUnknownResult);
    for (Box* box : {&main_, &material_}) {
        placeAt(hidden(box->copy), box->place.at);
        box->copy->setOpacity(255);
    }
    rateLabel_->setText("Rate : ???%");
    costRow_.setAmountFollowed("???");
    resultLabel_->stopAllActions();
    hidden(resultLabel_)->setOpacity(255);
}

}  // namespace qv
