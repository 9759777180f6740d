#include "engine/scheduler.h"

#include <algorithm>

namespace qv {

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;  // Never destroyed, so that it outlives every node.
    return *scheduler;
}

void Scheduler::step(double seconds) {
    now_ += seconds;
    stepActions(seconds);
    fireTimers(seconds);
    for (size_t i = 0, count = updates_.size(); i < count; ++i) {
        Node* node = updates_[i];
        if (node && node->running_ && !node->paused_) node->update(static_cast<float>(seconds));
    }
}

void Scheduler::stepActions(double seconds) {
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        ActionRun& run = *runs_[i];
        if (run.stopped || !run.node->running_ || run.node->paused_) continue;
        if (!run.player.hasStarted()) run.player.start(*run.description, *run.node);
        if (run.player.advance(seconds, run.stopped)) stop(run);
    }
}

void Scheduler::fireTimers(double seconds) {
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (!timer.node) continue;
        if (!timer.node->running_) {
            timer.due += seconds;
        } else if (timer.due <= now_ + kTimeTolerance) {
            retire(timer);
            const Callback callback = std::move(timer.callback);  // It may add timers, which moves this one.
            callback();
        }
    }
}

void Scheduler::sweep() {
    std::erase_if(runs_, [](const auto& run) { return run->stopped; });
    std::erase_if(timers_, [](const Timer& timer) { return !timer.node; });
    std::erase(updates_, nullptr);
}

void Scheduler::start(Node& node, ActionPtr action) {
    runs_.push_back(std::make_unique<ActionRun>(ActionRun{.node = &node, .description = std::move(action)}));
    node.runs_.push_back(runs_.back().get());
}

void Scheduler::stop(ActionRun& run) {
    if (std::exchange(run.stopped, true)) return;
    std::erase(run.node->runs_, &run);
    run.player.stop();
}

void Scheduler::stopAll(Node& node) {
    // Newest first, so that of two blinks the older restores the visibility last.
    const std::vector<ActionRun*> runs = node.runs_;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        stop(**run);
}

void Scheduler::addTimer(Node& node, double seconds, Callback callback) {
    // Half a step at the least, so that a timer of no length also waits for the next step.
    constexpr double kShortest = 0.008;
    timers_.push_back({&node, now_ + std::max(seconds, kShortest), std::move(callback)});
    ++node.pendingTimers_;
}

void Scheduler::removeTimers(Node& node) {
    if (node.pendingTimers_ == 0) return;
    for (Timer& timer : timers_)
        if (timer.node == &node) retire(timer);
}

void Scheduler::retire(Timer& timer) {
    --timer.node->pendingTimers_;
    timer.node = nullptr;
}

void Scheduler::addUpdate(Node& node) {
    if (!std::exchange(node.updating_, true)) updates_.push_back(&node);
}

void Scheduler::removeUpdate(Node& node) {
    if (std::exchange(node.updating_, false)) *std::find(updates_.begin(), updates_.end(), &node) = nullptr;
}

void Scheduler::forget(Node& node) {
    for (ActionRun* run : node.runs_)
        run->stopped = true;
    removeTimers(node);
    removeUpdate(node);
}

int Scheduler::runningActionCount() const {
    return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [](const auto& run) { return !run->stopped; }));
}

}  // namespace qv
