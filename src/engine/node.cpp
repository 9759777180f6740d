/*
 * Keeps the scene tree and works out where and in what order its nodes draw. Children lie in one
 * vector sorted by z, which painting walks as it stands. Entering, the end of a transition,
 * leaving and cleanup pass from parent to child through the hooks, with flags that let a callback
 * change the tree on the way. Actions, updates and timers are handed to the Scheduler, which is
 * told to forget a node that is destroyed.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/log.h"
#include "engine/scheduler.h"

namespace qv {
namespace {

std::uint64_t nodesMade = 0;
int nodesAlive = 0;

// Calls `notify` for each child that `node` has now and still has when its turn comes.
template <class Notify>
void notifyChildren(Node& node, Notify notify) {
    // The copy holds Refs, so children stay alive and the loop stays valid while a callback
    // changes the list.
    for (Node* child : std::vector(node.children()))
        if (child->parent() == &node) notify(*child);
}

}  // namespace

Node::Node() : serial_(++nodesMade) {
    ++nodesAlive;
}

Node::~Node() {
    Scheduler::instance().forget(*this);
    // Children that a Ref elsewhere keeps outlive this node and must not point back at it.
    for (Node* child : children_)
        child->parent_ = nullptr;
    --nodesAlive;
}

int Node::liveCount() {
    return nodesAlive;
}

void Node::onEnter() {
    // Set first, so that a child added from another's onEnter is entered by attach().
    running_ = true;
    // A child added by another's onEnter has already entered.
    notifyChildren(*this, [](Node& child) {
        if (!child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    notifyChildren(*this, [](Node& child) { child.finishEntering(); });
}

void Node::finishEntering() {
    // The flag goes up before the hook runs, so a child attached during the hook is finished by
    // attach() and not told twice.
    if (running_ && !std::exchange(enteredFully_, true)) onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Both flags fall first, so nothing added to this node from here on is entered.
    running_ = false;
    enteredFully_ = false;
    notifyChildren(*this, [](Node& child) { child.exit(); });
}

void Node::exit() {
    // An onExit that removes its own node must not be told again.
    if (!running_ || std::exchange(exiting_, true)) return;
    onExit();
    exiting_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    Scheduler::instance().removeTimers(*this);
    notifyChildren(*this, [](Node& child) { child.cleanup(); });
}

void Node::attach(Node* child, int z) {
    if (!check(child && !child->parent_ && child != this, "a new child is a node without a parent")) return;
    child->parent_ = this;
    child->z_ = z;
    insertInOrder(child);
    if (!running_) return;
    child->onEnter();
    if (enteredFully_) child->finishEntering();
}

void Node::insertInOrder(Ref<Node> child) {
    // Goes after its equals: a new 0 among 0, 0, 1 lands at index 2.
    const auto above = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& other) { return z < other->z_; });
    children_.insert(above, std::move(child));
}

Ref<Node> Node::takeOut(Node* child) {
    const auto place = std::find(children_.begin(), children_.end(), child);
    // Callers pass a child that is in the list. Moving its Ref out keeps it alive past the erase.
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    exit();
    cleanup();
    // An onExit or cleanup may already have removed the node, so the parent is looked at again.
    if (parent_) std::exchange(parent_, nullptr)->takeOut(this);
}

void Node::removeAllChildren() {
    notifyChildren(*this, [](Node& child) { child.removeFromParent(); });
}

void Node::setZOrder(int z) {
    z_ = z;
    if (parent_) parent_->insertInOrder(parent_->takeOut(this));
}

void Node::placeBelow(Node* sibling) {
    if (!check(parent_ && sibling && sibling != this && sibling->parent_ == parent_,
               "a node is placed below a sibling"))
        return;
    Ref<Node> self = parent_->takeOut(this);
    z_ = sibling->z_;
    auto& siblings = parent_->children_;
    // The sibling is looked up after the removal, which shifts the places. Sharing its z keeps the
    // list sorted.
    siblings.insert(std::find(siblings.begin(), siblings.end(), sibling), std::move(self));
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

Transform Node::toParent() const {
    Transform t{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        // y grows upward, so clockwise is negative: at 90 degrees the point (1, 0) turns to (0,
        // -1).
        const double radians = -rotation_ * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        t = {.a = cosine * scale_.x, .b = sine * scale_.x, .c = -sine * scale_.y, .d = cosine * scale_.y};
    }
    const double anchorX = anchor_.x * contentSize_.width;
    const double anchorY = anchor_.y * contentSize_.height;
    // Puts the anchor on the position: with x 200, width 100, anchor 0.5 and scale 2, tx is 200 -
    // 2 * 50 = 100.
    t.tx = position_.x - (t.a * anchorX + t.c * anchorY);
    t.ty = position_.y - (t.b * anchorX + t.d * anchorY);
    return t;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Node::screenBox() const {
    return toScreen().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

ActionPtr Node::runAction(ActionPtr action) {
    if (!check(action != nullptr, "what is run is an action")) return nullptr;
    stopAction(action);
    Scheduler::instance().start(*this, action);
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    const auto run =
        std::find_if(runs_.begin(), runs_.end(), [&](ActionRun* run) { return run->description == action; });
    if (run != runs_.end()) Scheduler::instance().stop(**run);
}

void Node::stopAllActions() {
    Scheduler::instance().stopAll(*this);
}

void Node::scheduleUpdate() {
    Scheduler::instance().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().removeUpdate(*this);
}

void Node::scheduleOnce(float seconds, Callback callback) {
    Scheduler::instance().addTimer(*this, seconds, std::move(callback));
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visit) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->forEachInDrawingOrder(visit);
    visit(*this);
    for (; child != children_.end(); ++child)
        (*child)->forEachInDrawingOrder(visit);
}

void Node::paint(DrawList& list, const Transform& parentToScreen, float inheritedAlpha) const {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform transform = parentToScreen * toParent();
    const float alpha = inheritedAlpha * static_cast<float>(opacity_) / 255;
    // At opacity 51 the node draws at 0.2 of its inherited alpha, while its children start again
    // from 1 unless it passes opacity on.
    const float childAlpha = passesOpacity_ ? alpha : 1;

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->paint(list, transform, childAlpha);
    // A fully transparent node draws nothing itself, but its children are still visited.
    if (alpha > 0) draw(list, transform, alpha);
    for (; child != children_.end(); ++child)
        (*child)->paint(list, transform, childAlpha);
}

}  // namespace qv
