#include "common/folding_panel.h"

#include <algorithm>

namespace qv {
namespace {

// Drawn right above the panel's picture, it takes the touches that land on the open panel, so that nothing drawn
// under the picture answers through it.
class Face : public Node {
public:
    explicit Face(const FoldingPanel& panel) : panel_(panel) { setTouchMode(TouchMode::Swallow); }

    bool onTouchBegan(const Touch& touch) override { return panel_.takesTouchAt(touch.location); }

private:
    const FoldingPanel& panel_;
};

bool offersAButton(const Menu& menu) {
    return std::ranges::any_of(menu.children(), [](const Ref<Node>& child) {
        const auto* button = dynamic_cast<const MenuItem*>(child.get());
        return button && button->isVisible() && button->isEnabled();
    });
}

bool answersAt(const MenuItem& button, Vec2 location) {
    const auto* menu = dynamic_cast<const Menu*>(button.parent());
    return menu && menu->isEnabled() && button.isEnabled() && button.isVisibleInTree() &&
           button.screenBox().contains(location);
}

}  // namespace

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
      menu_(screen.addMenu(options.menuZ)) {
    sprite_->addChild(make<Face>(*this), 0);
}

Vec2 FoldingPanel::foldedScale(Fold fold, Vec2 open) {
    return fold == Fold::ToNoHeight ? Vec2{open.x, 0} : Vec2{0, open.y};
}

void FoldingPanel::setOpenScale(Vec2 scale) {
    openScale_ = scale;
    foldedScale_ = foldedScale(fold_, scale);
}

bool FoldingPanel::takesTouchAt(Vec2 location) const {
    if (!open_ || !sprite_->isVisibleInTree() || !sprite_->screenBox().contains(location)) return false;
    return std::ranges::none_of(contents_, [location](const Node* node) {
        const auto* button = dynamic_cast<const MenuItem*>(node);
        return button && answersAt(*button, location);
    });
}

void FoldingPanel::open(Callback onOpen) {
    open_ = true;
    if (!live_.isEverything()) {
        std::vector<Menu*> live = live_.liveMenus();
        live.push_back(menu_);
        screen_.beginModal(this, std::move(live));
        // What the menus offer may differ from one message to the next.
        lowerLiveMenus();
        raiseLiveMenus();
    }
    sprite_->setVisible(true);
    scaleThen(
        openSeconds_, openScale_, [this] { showContents(true); }, std::move(onOpen));
}

void FoldingPanel::close(Callback onClosed) {
    open_ = false;
    screen_.endModal(this);
    lowerLiveMenus();
    scaleThen(
        closeSeconds_, foldedScale_, [this] { sprite_->setVisible(false); }, std::move(onClosed));
}

void FoldingPanel::raiseLiveMenus() {
    Node* layer = sprite_->parent();
    if (!layer || live_.drawn() == StaysLive::Drawn::InPlace) return;
    // The highest of the panel's own nodes among the screen's, which the menus on its face go above.
    int top = sprite_->zOrder();
    for (const Node* node : contents_)
        if (node->parent() == layer) top = std::max(top, node->zOrder());
    const bool onFace = live_.drawn() == StaysLive::Drawn::OnFace;
    const int least = onFace ? top : sprite_->zOrder();
    for (Menu* menu : live_.liveMenus()) {
        // One that the screen already draws above the picture stays there, and one without a button to offer stays
        // under the panel's shade.
        if (menu->parent() != layer || menu->zOrder() > least || !offersAButton(*menu)) continue;
        const auto& siblings = layer->children();
        const auto next = std::next(std::ranges::find(siblings, menu));
        Node* below = next != siblings.end() && (*next)->zOrder() == menu->zOrder() ? next->get() : nullptr;
        raised_.push_back({menu, menu->zOrder(), below});
        if (onFace)
            menu->setZOrder(top);
        else
            menu->placeBelow(sprite_);
    }
}

void FoldingPanel::lowerLiveMenus() {
    for (const Raised& raised : std::exchange(raised_, {})) {
        Menu* menu = raised.menu;
        if (!menu) continue;
        Node* below = raised.below;
        if (below && below->parent() == menu->parent() && below->zOrder() == raised.z)
            menu->placeBelow(below);
        else
            menu->setZOrder(raised.z);
    }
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
