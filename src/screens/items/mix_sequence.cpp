// The mixing screen from the press of Mix to the result.
#include "screens/items/mix_item_scene.h"

namespace qv {
namespace {

constexpr float kFirstFlightSeconds = 0.7f;
constexpr float kFlightSeconds = 0.6f;

// The throb of the result before the roll, scaled by the screen's width on both axes.
ActionPtr EffectItem() {
    const auto to = [](float seconds, Vec2 scale) { return act::scaleTo(seconds, scale * layout::factors().x); };
    return act::sequence({to(0.7f, {0.9f, 0.9f}), to(0.8f, {1, 1}), to(0.8f, {0.9f, 0.9f}), to(0.9f, {1.1f, 0.9f}),
                          to(1, {0.9f, 1.1f}), to(1.2f, {1.2f, 1.2f}), to(0.8f, {1, 1})});
}

ActionPtr announce(ActionPtr ending) {
    return act::sequence({act::fadeTo(0.4f, 255), scaleToDesign(0.8f, {1.6f, 1.1f}), std::move(ending)});
}

}  // namespace

// From under the message too, which then gives way to the next one or to the mix.
void MixItemScene::MixClick() {
    if (message_->isOpen()) message_->close();
    slotCursor_->setVisible(false);
    if (!CheckFullListItem()) return warn(kSelectMore);
    if (!Wallet::canAfford(Currency::Honors, recipe_->cost)) return warn(kNotEnoughHonors, sound::click, sound::click);
    sound::click();
    if (isTeachingMix()) putGuideAway();
    lock();
    showHonorsLess(recipe_->cost);
    Effect({chosen_.begin(), chosen_.end()});
    ResetItemInList();
}

void MixItemScene::Effect(const std::vector<DataItem>& inputs) {
    mixShade_->setVisible(true);
    setShown({chanceCaption_, chanceLabel_}, false);
    for (int slot = 0; slot < kMixInputs; ++slot) {
        Sprite* picture = slotPictures_[slot];
        const float flight = slot == 0 ? kFirstFlightSeconds : kFlightSeconds;
        picture->setPicture(inputs[slot].ItemImage);
        picture->setVisible(true);
        placeAt(picture, slotPlace(slot).at);
        picture->runAction(
            act::sequence({moveToPlace(flight, kResultPlace), act::delay(kFirstFlightSeconds - flight), act::hide()}));
    }
    mixItemPicture_->runAction(act::sequence(
        {act::delay(kFirstFlightSeconds), EffectItem(), act::call([this, inputs] { RollMixResult(inputs); })}));
}

void MixItemScene::RollMixResult(const std::vector<DataItem>& inputs) {
    // The price is written on its own, once the items are stored.
    const TradeOutcome outcome =
        mixItems(inputs, *recipe_, guideStep_ >= GuideStep::MixItems ? Luck::Rigged : Luck::Fair);
    const settings::Batch together;
    mixShade_->setVisible(false);
    unlock();
    // One that is not stored is no lost roll: it is not shown as one, and the lesson begins again.
    const auto teachAgain = [this] {
        if (isTeachingMix()) SetTutorial();
    };
    if (!settle(outcome.stored, Refusal::Mix, teachAgain)) return;
    grid_->setItems(GetDataItemByItemStar(recipe_->star));

    setResultText(resultLabel_, outcome);
    resultLabel_->setVisible(true);
    if (outcome.made)
        showSuccess(*outcome.made);
    else
        showFailure();

    if (!isTeachingMix()) return;
    finishMixLesson();
    SetTutorial();
}

void MixItemScene::showSuccess(const DataItem& made) {
    sound::effect("MixItem.mp3");
    detail_->show(made);
    showTerms(false);
    mixBackground_->setPicture("BgSuccess.png");
    mixItemPicture_->setPicture(made.ItemImage);
    mixItemPicture_->runAction(act::sequence(
        {scaleToDesign(0.4f, {1.07f, 1.07f}), scaleToDesign(0.8f, {1, 1}), moveToPlace(0.7f, {174, -80})}));
    resultLabel_->runAction(announce(moveToPlace(0.7f, {0, 60})));
}

void MixItemScene::showFailure() {
    sound::effect("Warning.mp3");
    showLastItem();
    resultLabel_->runAction(announce(act::fadeTo(4, 0)));
}

// What a mix makes, its chance and its cost.
void MixItemScene::showTerms(bool shown) {
    setShown({resultStarLabel_, chanceCaption_, chanceLabel_}, shown);
    costRow_.setShown(shown);
}

void MixItemScene::ResetMixItem() {
    mixBackground_->setPicture("BgItemSuccess.png");
    mixItemPicture_->stopAllActions();
    mixItemPicture_->setPicture(kUnknownResult);
    placeAt(mixItemPicture_, kResultPlace);
    scaleBy(mixItemPicture_, {1, 1});
    resultLabel_->stopAllActions();
    placeAt(transparent(hidden(resultLabel_)), {0, -20});
}

}  // namespace qv
