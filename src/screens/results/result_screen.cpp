/*
 * Builds the frame that the result screens have in common and runs its entrance as a chain.
 * Effect() moves the title in, the end of that move starts ShowResultStars(), and a timer there
 * calls the subclass's ShowResultPanels(). createFrame() has to run first, because Effect() and
 * pulseCounter() work on the title, stars and bar that it creates.
 */
#include "screens/results/result_screen.h"

#include "common/message_box.h"
#include "data/saved.h"

namespace qv {
namespace {

constexpr const char* kGoldStar = "GoldStar.png";
constexpr const char* kBlackStar = "BlackStar.png";

struct StarFlight {
    Vec2 to;
    float scale;
    float seconds;
};

// Indexed together with starSprites, so both need the same length: left, middle, right. The middle
// star ends highest and largest.
constexpr StarFlight kStarFlights[] = {{{-100, 66}, 1.1f, 0.3f}, {{0, 90}, 1.5f, 0.35f}, {{100, 66}, 1.1f, 0.4f}};

}  // namespace

void ResultScreen::createFrame(const Frame& frame, const Balances& before) {
    sound::menuMusic();
    addSprite("BgMapScene.png", {});
    addSprite(frame.picture, {});
    addSprite("BgSelectHero.png", {{0, -30}, {1, 1.05f}});
    btClose = addButton(addMenu(100), "Close-icon.png", {{614, 340}, {0.9f, 0.9f}}, [this] { CloseClick(); });

    const Vec2 start{0, frame.riseFrom};
    // A win whose star count is outside 1 to 3 keeps these pictures, since Effect() then leaves
    // them alone.
    starSprites = {addUnrevealed(kBlackStar, start), addUnrevealed(kGoldStar, start), addUnrevealed(kGoldStar, start)};
    titleSprite = addUnrevealed("Victory.png", start);
    addLabel(font::kGreen, "Reward", {{-460, 140}, {1, 0.9f}});
    addLabel(font::kGreen, "Item Drop", {{460, 140}, {1, 0.9f}});
    bar = add<CurrencyBar>(frame.bar);
    for (int currency = 0; currency < std::ssize(before); ++currency)
        bar->show(static_cast<Currency>(currency), before[currency]);
}

void ResultScreen::Effect(bool won, int stars) {
    if (!won) titleSprite->setPicture("LoseText.png");
    // A loss turns all three black whatever its count; a win with 2 stars shows gold, gold, black.
    if (!won || (stars >= 1 && stars <= 3))
        for (int star = 0; star < std::ssize(starSprites); ++star)
            starSprites[star]->setPicture(won && star < stars ? kGoldStar : kBlackStar);
    // The call is the second step of the sequence, so the stars wait until the title has finished
    // growing, fading in and moving.
    titleSprite->runAction(act::sequence(
        {act::spawn({reveal({1, 1}), moveToPlace(0.4f, {0, -80})}), act::call([this, won] { ShowResultStars(won); })}));
}

void ResultScreen::ShowResultStars(bool won) {
    titleSprite->runAction(
        act::repeatForever(act::sequence({scaleToDesign(0.8f, {1, 1}), scaleToDesign(0.8f, {1.1f, 1.1f})})));
    for (int star = 0; star < std::ssize(starSprites); ++star) {
        const auto [to, scale, seconds] = kStarFlights[star];
        starSprites[star]->runAction(act::spawn({reveal({scale, scale}, seconds), moveToPlace(seconds, to)}));
    }
    // As long as the slowest star flight, so the panels begin when the last star lands.
    after(0.4f, [this, won] { ShowResultPanels(won); });
}

void ResultScreen::pulseCounter(Currency currency, float delay) {
    bar->pop(currency, delay);
}

Sprite* ResultScreen::addUnrevealed(std::string_view picture, Vec2 at) {
    return transparent(addSprite(picture, {at, {0, 0}}));
}

Label* ResultScreen::addUnrevealed(std::string_view font, std::string_view text, Vec2 at) {
    return transparent(addLabel(font, text, {at, {0, 0}}));
}

// Undoes both halves of addUnrevealed(), the zero size and the transparency, over the same time.
ActionPtr ResultScreen::reveal(Vec2 scale, float seconds) {
    return act::spawn({scaleToDesign(seconds, scale), act::fadeTo(seconds, 255)});
}

void ResultScreen::clearOutcome() {
    const settings::Batch batch;
    saved::winStar.set(0);
    saved::winGame.set(false);
}

void ResultScreen::tellUnsaved(bool stored, bool paid) {
    if (stored && paid) return;
    add<MessageBox>(MessageBox::centred(0, 300, StaysLive::nothing()))
        ->show({.title = stored ? "Cannot Save This Reward !!!" : "Cannot Save This Result !!!",
                .text = stored ? "The Result Is Kept, But Nothing Was Paid Or Spent" : "Nothing Was Paid Or Spent",
                .onOk = sound::click});
}

void ResultScreen::CloseClick() {
    sound::back();
    leave();
}

}  // namespace qv
