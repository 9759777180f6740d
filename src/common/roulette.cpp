/*
 * Makes a flashing run of pictures as an action, and a panel that can play one before it shows an
 * item. show() sets the box's picture and opens the panel; reveal() then puts the whole draw into
 * one sequence on that picture, which ends by closing the panel.
 */
#include "common/roulette.h"

namespace qv {

// The run lasts names times `secondsEach` times `rounds`: 5 names at 0.1 s for 4 rounds take 2 s.
ActionPtr roulette(const std::vector<std::string>& names, float secondsEach, int rounds) {
    Animation animation{.delayPerFrame = secondsEach};
    for (const std::string& name : names)
        animation.frames.push_back(pictures::file(name));
    return act::repeat(act::animate(std::move(animation)), rounds);
}

RandomItemBox::RandomItemBox(Screen& screen, const Options& options)
    : FoldingPanel(screen, {.picture = "BgItemSuccess.png",
                            .place = {.z = kZ},
                            .seconds = 0.15f,
                            .live = options.live,
                            .menuZ = options.menuZ}) {
    const auto addCaption = [&](const char* text, float y) {
        addContent(
            screen.addLabel(font::kGold, text, {{options.captionX, y}, {0.9f, 0.8f}, kZ}, options.captionAnchor));
    };
    addContent(screen.addSprite("BlackSceen.png", {{}, {1.4f, 1.4f}, 450}));
    picture_ = addContent(screen.addSprite("RandomItem1.png", {.z = kZ}));
    addCaption("Item Random", 140);
    addCaption("Tap To Random", -140);
    button_ = addContent(addButton(menu(), "RandomItem1.png", {}, options.onTap));
}

void RandomItemBox::show(std::string_view boxPicture) {
    // Set before opening, since reveal() leaves the picture of the last item here.
    picture_->setPicture(boxPicture);
    open();
}

void RandomItemBox::reveal(ActionPtr spin, std::function<std::string()> takeOut, Callback onClosing) {
    // Keeps a further tap from calling `onTap` while the sequence runs.
    button_->setEnabled(false);
    // `takeOut` is called when the spin ends, not when reveal() is, so whatever it changes changes
    // only then.
    const auto showItem = [this, takeOut = std::move(takeOut)] { picture_->setPicture(takeOut()); };
    const auto finish = [this, onClosing = std::move(onClosing)] {
        if (onClosing) onClosing();
        close();
    };
    // The item swings around its full size for 0.5 + 0.4 + 0.5 + 0.4 = 1.8 s and rests for 1 s, so
    // `finish` runs 2.8 s after the spin.
    picture_->runAction(act::sequence({std::move(spin), act::call(showItem), scaleToDesign(0.5f, {1.2f, 1.2f}),
                                       scaleToDesign(0.4f, {0.8f, 0.8f}), scaleToDesign(0.5f, {1.1f, 1.1f}),
                                       scaleToDesign(0.4f, {1, 1}), act::after(1, finish)}));
}

}  // namespace qv
