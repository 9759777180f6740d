// Queues fingers and keys, and hands them to the listeners of a scene. The game reaches it only through Node.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/node.h"

namespace qv {

class InputDispatcher {
public:
    enum class Phase { Down, Moved, Up };
    struct FingerEvent {
        Phase phase;
        Touch touch;
    };
    using Event = std::variant<FingerEvent, Key>;

    void queue(Event event) { events_.push_back(event); }
    // Delivers what is queued, and drops the rest once `isCovered` says that the scene is on its way out.
    void dispatch(Scene& scene, const std::function<bool()>& isCovered);
    // The fingers that are down now belong to nobody any more.
    void dropClaims() { claims_.clear(); }
    void dropEvents() { events_.clear(); }

private:
    struct Claim {
        int finger;
        Ref<Node> node;
    };

    void deliver(Scene& scene, const FingerEvent& event);
    void deliver(Scene& scene, Key key);
    void began(Scene& scene, const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    std::vector<Node*> claimants(int finger) const;

    std::vector<Event> events_;
    std::vector<Claim> claims_;
    std::function<bool()> isCovered_;
};

}  // namespace qv
