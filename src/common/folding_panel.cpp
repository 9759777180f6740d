#include "common/folding_panel.h"

namespace qv {

FoldingPanel::FoldingPanel(Screen& screen, const Options& options)
    : FoldingPanel(screen, options,
                   screen.addSprite(options.picture, {options.place.at, foldedScale(options.fold, options.place.scale),
                                                      options.place.z})) {}

FoldingPanel::FoldingPanel(Screen& screen, const Options& options, Sprite* picture)
    : screen_(screen),
      fold_(options.fold),
      openScale_(options.place.scale),
      foldedScale_(foldedScale(options.fold, options.place.scale)),
      openSeconds_(options.seconds),
      closeSeconds_(options.closeSeconds.value_or(options.seconds)),
      live_(options.live),
      sprite_(hidden(picture)),
      menu_(screen.addMenu(options.menuZ)) {}

Vec2 FoldingPanel::foldedScale(Fold fold, Vec2 open) {
    return fold == Fold::ToNoHeight ? Vec2{open.x, 0} : Vec2{0, open.y};
}

void FoldingPanel::setOpenScale(Vec2 scale) {
    openScale_ = scale;
    foldedScale_ = foldedScale(fold_, scale);
}

void FoldingPanel::open(Callback onOpen) {
    open_ = true;
    if (!live_.isEverything()) {
        std::vector<Menu*> live = live_.liveMenus();
        live.push_back(menu_);
        screen_.beginModal(this, std::move(live));
    }
    sprite_->setVisible(true);
    scaleThen(
        openSeconds_, openScale_, [this] { showContents(true); }, std::move(onOpen));
}

void FoldingPanel::close(Callback onClosed) {
    open_ = false;
    screen_.endModal(this);
    scaleThen(
        closeSeconds_, foldedScale_, [this] { sprite_->setVisible(false); }, std::move(onClosed));
}

void FoldingPanel::showContents(bool shown) {
    for (Node* node : contents_)
        setShown(node, shown);
}

void FoldingPanel::scaleThen(float seconds, Vec2 scale, Callback own, Callback callers) {
    showContents(false);
    sprite_->stopAllActions();
    const auto done = [own = std::move(own), callers = std::move(callers)] {
        own();
        if (callers) callers();
    };
    sprite_->runAction(act::sequence({scaleToDesign(seconds, scale), act::call(done)}));
}

}  // namespace qv
