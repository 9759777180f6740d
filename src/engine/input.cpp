/*
 * Hands queued fingers and keys to the nodes of a scene, topmost first. A finger that goes down is
 * offered to the listeners, and those that accept it are kept as claims; its moves and its end
 * then go to these claimants alone. A handler may change nodes, claims or the queue, so each loop
 * runs over a list gathered beforehand and asks again before a call whether the scene is covered.
 */
#include "engine/input.h"

#include <algorithm>

namespace qv {
namespace {

// The nodes that `wants` picks, topmost first.
template <class Wants>
std::vector<Node*> listenersOf(Scene& scene, Wants wants) {
    std::vector<Node*> listeners;
    scene.forEachInDrawingOrder([&](Node& node) {
        if (wants(node)) listeners.push_back(&node);
    });
    std::reverse(listeners.begin(), listeners.end());
    return listeners;
}

bool isListening(const Node& node) {
    return node.isRunning() && !node.isPaused();
}

}  // namespace

void InputDispatcher::dispatch(Scene& scene, const std::function<bool()>& isCovered) {
    isCovered_ = isCovered;
    // The queue is emptied first: what a handler queues meanwhile waits for the next dispatch, and
    // what is left at the break is dropped.
    for (const Event& event : std::exchange(events_, {})) {
        if (isCovered_()) break;
        std::visit([&](const auto& what) { deliver(scene, what); }, event);
    }
}

void InputDispatcher::deliver(Scene& scene, const FingerEvent& event) {
    switch (event.phase) {
        case Phase::Down:
            ended(event.touch);  // In case the platform lost this finger's last end.
            return began(scene, event.touch);
        case Phase::Moved: return moved(event.touch);
        case Phase::Up: return ended(event.touch);
    }
}

void InputDispatcher::deliver(Scene& scene, Key key) {
    // keysEnabled is asked twice, because the handler of a node further up may have switched it
    // off since the list was made.
    for (Node* node : listenersOf(scene, [](Node& node) { return node.keysEnabled(); }))
        if (!isCovered_() && isListening(*node) && node->keysEnabled()) node->onKeyReleased(key);
}

void InputDispatcher::began(Scene& scene, const Touch& touch) {
    for (Node* node : listenersOf(scene, [](Node& node) { return node.touchMode() != TouchMode::Off; })) {
        // Read before onTouchBegan, so the mode that the node had when it was offered the touch
        // decides whether lower nodes get it too.
        const TouchMode mode = node->touchMode();
        if (isCovered_() || !isListening(*node) || mode == TouchMode::Off || !node->onTouchBegan(touch)) continue;
        claims_.push_back({touch.finger, node});
        if (mode == TouchMode::Swallow) return;
    }
}

void InputDispatcher::moved(const Touch& touch) {
    for (Node* node : claimants(touch.finger))
        if (!isCovered_() && isListening(*node)) node->onTouchMoved(touch);
}

void InputDispatcher::ended(const Touch& touch) {
    const std::vector<Node*> nodes = claimants(touch.finger);
    // The claims go before the handlers run, and go even if the scene is covered and no handler is
    // called. A claimant that is paused by now is still told of the end, unlike in moved.
    std::erase_if(claims_, [&](const Claim& claim) { return claim.finger == touch.finger; });
    for (Node* node : nodes)
        if (!isCovered_()) node->onTouchEnded(touch);
}

std::vector<Node*> InputDispatcher::claimants(int finger) const {
    std::vector<Node*> nodes;
    for (const Claim& claim : claims_)
        if (claim.finger == finger) nodes.push_back(claim.node);
    return nodes;
}

}  // namespace qv
