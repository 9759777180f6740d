/*
 * Reads the running scene afresh on each call and reports what is displayed and what a tap would
 * reach. Most answers start from one walk in drawing order, filtered by visibility. The button
 * queries add whether the button's menu takes input and whether an open panel would take the tap
 * first. Pointers handed out belong to the scene, so they should not be kept while the game runs
 * on.
 */
#include "playtest/inspect.h"

#include <cxxabi.h>

#include <algorithm>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "common/folding_panel.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace qv::playtest {
namespace {

// Without its namespace.
const std::string& className(const Node& node) {
    // Each type is demangled once. The reference returned stays valid as the map grows, since
    // rehashing does not move its elements.
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // __cxa_demangle allocates the text with malloc, hence std::free as the deleter.
        const std::shared_ptr<char> full(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr),
                                         std::free);
        const std::string_view text = full.get();
        // "qv::ShopScene" gives "ShopScene". Without a colon, rfind gives npos, and npos + 1 is 0,
        // so the whole name is kept.
        name = text.substr(text.rfind(':') + 1);
    }
    return name;
}

// Where each node of the running scene, hidden ones too, stands in the drawing order.
std::unordered_map<const Node*, int> drawingOrder() {
    std::unordered_map<const Node*, int> order;
    // The size is read before the insertion, so the first node gets 0, the next 1, and so on. With
    // no scene the map stays empty.
    if (Scene* scene = director().runningScene())
        scene->forEachInDrawingOrder([&](Node& node) { order.emplace(&node, static_cast<int>(order.size())); });
    return order;
}

// A layer of a class of the game's. The HUD lies beside a battle's layer and is no screen.
bool isGameLayer(const Node& node) {
    return dynamic_cast<const Layer*>(&node) && typeid(node) != typeid(Layer) && className(node) != "HudLayer";
}

}  // namespace

std::string screenName() {
    const Scene* scene = director().runningScene();
    if (!scene) return "no screen";
    // The first child that qualifies names the screen, so the order of the scene's children
    // matters when several do.
    for (const Node* child : scene->children())
        if (isGameLayer(*child)) return className(*child);
    return className(*scene);
}

bool isScreen(std::string_view name) {
    const Scene* scene = director().runningScene();
    return scene && (name == screenName() || name == className(*scene));
}

bool isShown(const Node& node) {
    if (!node.isVisibleInTree() || node.opacity() == 0) return false;
    const Rect box = node.screenBox();
    const Size screen = director().visibleSize();
    return !box.isEmpty() && box.overlaps({0, 0, screen.width, screen.height});
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (isShown(node)) nodes.push_back(&node);
        });
    }
    return nodes;
}

bool isLive(const MenuItem& item) {
    // An item whose parent is no Menu is never live, whatever its own state.
    const auto* menu = dynamic_cast<const Menu*>(item.parent());
    return item.isEnabled() && menu && menu->isEnabled();
}

std::vector<const FoldingPanel*> openPanels() {
    std::vector<const FoldingPanel*> panels;
    if (Scene* scene = director().runningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (const auto* panel = dynamic_cast<const FoldingPanel*>(&node); panel && panel->isOpen())
                panels.push_back(panel);
        });
    }
    return panels;
}

// A panel takes the touches on its picture before every listener drawn under it.
bool isBehindPanel(const MenuItem& item) {
    const std::vector<const FoldingPanel*> panels = openPanels();
    // Leaves early, as the order map below takes another walk over the whole scene.
    if (panels.empty()) return false;
    const std::unordered_map<const Node*, int> order = drawingOrder();
    const Vec2 middle = item.screenBox().middle();
    return std::any_of(panels.begin(), panels.end(), [&](const FoldingPanel* panel) {
        // The item's place in the order is that of its parent menu, not its own. Both lookups use
        // at(), which throws std::out_of_range for a node outside the running scene, so pass only
        // items that are in it.
        return panel->takesTouchAt(middle) && order.at(panel->sprite()) > order.at(item.parent());
    });
}

bool overlaps(const Rect& one, const Rect& other) {
    // The comparisons are strict: boxes spanning 0 to 10 and 10 to 20 give 10 > 10, so touching
    // edges do not count.
    return std::min(one.right, other.right) > std::max(one.left, other.left) &&
           std::min(one.top, other.top) > std::max(one.bottom, other.bottom);
}

std::optional<std::string> panelTextUnderAButton() {
    std::set<const Node*> texts;
    for (const FoldingPanel* panel : openPanels())
        for (const Node* node : panel->contents())
            if (dynamic_cast<const Label*>(node)) texts.insert(node);
    if (texts.empty()) return std::nullopt;
    const std::vector<Node*> nodes = shownNodes();
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if (!texts.contains(*node)) continue;
        const Rect box = (*node)->screenBox();
        // Starts after the label, because only what is drawn later can lie over it. The first pair
        // found ends the search.
        for (auto later = std::next(node); later != nodes.end(); ++later)
            if (const auto* button = dynamic_cast<const MenuItem*>(*later);
                button && !isLive(*button) && overlaps(box, button->screenBox()))
                return static_cast<const Label*>(*node)->text() + " under " + button->normalFrame()->name;
    }
    return std::nullopt;
}

std::vector<MenuItem*> shownButtons(std::string_view picture) {
    std::vector<MenuItem*> buttons;
    for (Node* node : shownNodes()) {
        auto* item = dynamic_cast<MenuItem*>(node);
        // The picture is compared with the normal frame, so a button is still found while it
        // displays another one. The panel test stands last because it walks the scene again.
        if (item && isLive(*item) && (picture.empty() || item->normalFrame()->name == picture) && !isBehindPanel(*item))
            buttons.push_back(item);
    }
    // Sorting by serial makes front() the button created first, however the drawing order changes.
    std::sort(buttons.begin(), buttons.end(), [](MenuItem* a, MenuItem* b) { return a->serial() < b->serial(); });
    return buttons;
}

std::string_view pictureOf(const Node& node) {
    // A sprite answers before the menu item test. An item gives the frame it displays now, which
    // can differ from the normal frame that shownButtons compares.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->pictureName();
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) return item->shownFrame()->name;
    return {};
}

bool isPictureShown(std::string_view picture) {
    const std::vector<Node*> nodes = shownNodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node* node) { return pictureOf(*node) == picture; });
}

}  // namespace qv::playtest
