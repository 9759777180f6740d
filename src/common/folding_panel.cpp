#include "common/folding_panel.h"

#include <algorithm>

namespace qv {
namespace {

// Drawn right above the panel's picture, it takes the touches that land on the open panel, so that nothing drawn
// under the picture answers through it.
class Face : public Node {
public:
    explicit Face(FoldingPanel& panel) : panel_(&panel) { setTouchMode(TouchMode::Swallow); }

    // The picture is the screen's, and may outlast the panel that it belongs to.
    bool onTouchBegan(const Touch& touch) override {
        const FoldingPanel* panel = panel_.get();
        return panel && panel->takesTouchAt(touch.location);
    }

private:
    WeakRef<FoldingPanel> panel_;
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

std::vector<Menu*> StaysLive::liveMenus() const {
    std::vector<Menu*> menus;
    for (const LiveMenu& live : live_)
        menus.push_back(live.menu);
    return menus;
}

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
    if (!layer) return;
    // The highest of the panel's own nodes among the screen's, its menu included, which the live menus go above.
    int top = sprite_->zOrder();
    for (const Node* node : contents_)
        if (node->parent() == layer) top = std::max(top, node->zOrder());
    if (menu_->parent() == layer) top = std::max(top, menu_->zOrder());
    const auto raise = [&](Node* node) {
        const auto& siblings = layer->children();
        const auto next =
            std::next(std::ranges::find_if(siblings, [node](const Ref<Node>& child) { return child.get() == node; }));
        Node* below = next != siblings.end() && (*next)->zOrder() == node->zOrder() ? next->get() : nullptr;
        raised_.push_back({node, node->zOrder(), below});
        node->setZOrder(top);
    };
    for (const StaysLive::LiveMenu& live : live_.live()) {
        Menu* menu = live.menu;
        // One that the screen already draws above the panel stays there, and one without a button to offer stays
        // under it.
        if (live.drawn == StaysLive::Drawn::UnderPanel || menu->parent() != layer || menu->zOrder() > top ||
            !offersAButton(*menu))
            continue;
        raise(menu);
        for (Node* rider : live.riders)
            if (rider->parent() == layer) raise(rider);
    }
}

void FoldingPanel::lowerLiveMenus() {
    // The last raised first, so that each finds the sibling that it was drawn under where it left it.
    std::vector<Raised> raised = std::exchange(raised_, {});
    for (auto entry = raised.rbegin(); entry != raised.rend(); ++entry) {
        Node* node = entry->node;
        if (!node) continue;
        Node* below = entry->below;
        if (below && below->parent() == node->parent() && below->zOrder() == entry->z)
            node->placeBelow(below);
        else
            node->setZOrder(entry->z);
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
