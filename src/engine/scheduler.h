// Gives time to the actions, timers and updates of every node. The game reaches it only through Node.
#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"

namespace qv {

// One run of an action on a node.
struct ActionRun {
    Node* node;
    ActionPtr description;
    ActionPlayer player;
    bool stopped = false;
};

class Scheduler {
public:
    static Scheduler& instance();

    // Each kind is served in the order in which it was asked for. What is added meanwhile waits for the next call.
    void step(double seconds);
    // Drops what has ended, and with it whatever its callbacks kept.
    void sweep();

    void start(Node& node, ActionPtr action);
    void stop(ActionRun& run);
    void stopAll(Node& node);
    void addTimer(Node& node, double seconds, Callback callback);
    void removeTimers(Node& node);
    void addUpdate(Node& node);
    void removeUpdate(Node& node);
    // For a node that is being freed: its actions are dropped without being told.
    void forget(Node& node);

    int runningActionCount() const;

private:
    struct Timer {
        Node* node;  // Null once fired or removed.
        double due;
        Callback callback;
    };

    void stepActions(double seconds);
    void fireTimers(double seconds);
    static void retire(Timer& timer);

    std::vector<std::unique_ptr<ActionRun>> runs_;
    std::vector<Timer> timers_;
    std::vector<Node*> updates_;  // Null once removed.
    double now_ = 0;
};

}  // namespace qv
