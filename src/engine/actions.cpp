/*
 * Builds the actions that the game runs. Each function returns a shared description, and Sequence
 * and Spawn play clones of their parts through ActionPlayers, one after another or side by side.
 * The other classes act on the node itself, at once or over time. Time is handed down through
 * advance(), and what a part leaves over comes back for the next one. Once `stopped` is true, no
 * further timed part is started, but instant ones may still run.
 */
#include "engine/actions.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/progress_bar.h"

namespace qv::act {
namespace {

using ActionList = std::shared_ptr<const std::vector<ActionPtr>>;

// Null parts are taken out, so the players can dereference every entry. Clones share the finished
// list instead of copying it.
ActionList share(std::vector<ActionPtr> actions) {
    check(std::erase(actions, nullptr) == 0, "every part of an action is an action");
    return std::make_shared<const std::vector<ActionPtr>>(std::move(actions));
}

bool allInstant(const ActionList& actions) {
    return std::all_of(actions->begin(), actions->end(), [](const ActionPtr& action) { return action->isInstant(); });
}

constexpr size_t kForever = std::numeric_limits<size_t>::max();

// Plays its steps in turn, `rounds` times over: both a sequence and a repeat.
class Sequence final : public Action {
public:
    // Without steps there are no rounds, so advance() returns all its time and does not index an
    // empty list. This reads steps_, which must therefore stay declared before rounds_.
    Sequence(ActionList steps, size_t rounds) : steps_(std::move(steps)), rounds_(steps_->empty() ? 0 : rounds) {}

    std::unique_ptr<Action> clone() const override { return std::make_unique<Sequence>(steps_, rounds_); }
    // An endless loop has no end to reach, so it does not count as instant even if all its steps
    // do.
    bool isInstant() const override { return rounds_ != kForever && allInstant(steps_); }
    void stop() override { player_.stop(); }

    // One call can pass through several steps. With a delay of 0.1 s before a second of 0.3 s, a
    // call with 0.25 s ends the first and gives the other 0.15 s.
    std::optional<double> advance(double seconds, const bool& stopped) override {
        while (round_ < rounds_) {
            const Action& step = *(*steps_)[index_];
            if (!player_.isPlaying()) {
                // After a stop, the instant steps that come next in this round still run, up to
                // the first timed one. If a callback stops the run before hide(), delay(1) and
                // show(), the node is hidden but not shown again. A new round is not begun either.
                if (stopped && (!step.isInstant() || (index_ == 0 && round_ > 0))) return std::nullopt;
                player_.start(step, target());
            }
            const std::optional<double> leftOver = player_.advance(seconds, stopped);
            if (!leftOver) return std::nullopt;
            seconds = *leftOver;
            if (++index_ < steps_->size()) continue;
            index_ = 0;
            ++round_;
            // An endless loop that takes no time goes round once a step.
            if (rounds_ == kForever && allInstant(steps_)) return std::nullopt;
        }
        return seconds;
    }

private:
    ActionList steps_;
    size_t rounds_;
    size_t round_ = 0;
    size_t index_ = 0;
    ActionPlayer player_;
};

class Spawn final : public Action {
public:
    explicit Spawn(ActionList parts) : parts_(std::move(parts)) {}

    std::unique_ptr<Action> clone() const override { return std::make_unique<Spawn>(parts_); }
    bool isInstant() const override { return allInstant(parts_); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        // One player for each part, at the same index. advance() and stop() rely on that match.
        players_.resize(parts_->size());
    }

    void stop() override {
        // Players that have not started or have already ended ignore this, so only the parts still
        // playing are told.
        for (ActionPlayer& player : players_)
            player.stop();
    }

    std::optional<double> advance(double seconds, const bool& stopped) override {
        bool ended = true;
        // The longest part decides what is left. Parts of 0.1 s and 0.3 s, given 0.5 s at once,
        // leave 0.4 s and 0.2 s, so 0.2 s is returned. With no parts all the time comes back.
        double leastLeftOver = seconds;
        for (size_t i = 0; i < players_.size(); ++i) {
            ActionPlayer& player = players_[i];
            const Action& part = *(*parts_)[i];
            // A timed part holds the spawn open after a stop, while the instant parts after it in
            // the list still get their turn.
            if (stopped && !part.isInstant()) {
                ended = false;
                continue;
            }
            // A part that ended in an earlier step has started but is not playing. Asking only
            // isPlaying() here would run it again.
            if (!player.hasStarted()) player.start(part, target());
            if (!player.isPlaying()) continue;
            if (const std::optional<double> leftOver = player.advance(seconds, stopped))
                leastLeftOver = std::min(leastLeftOver, *leftOver);
            else
                ended = false;
        }
        return ended ? std::optional(leastLeftOver) : std::nullopt;
    }

private:
    ActionList parts_;
    std::vector<ActionPlayer> players_;
};

template <class Effect>
class Instant final : public Action {
public:
    explicit Instant(Effect effect) : effect_(std::move(effect)) {}

    std::unique_ptr<Action> clone() const override { return std::make_unique<Instant>(*this); }
    bool isInstant() const override { return true; }
    std::optional<double> advance(double seconds, const bool&) override {
        effect_(target());
        // No time is used, so the next step of a sequence can begin within the same call.
        return seconds;
    }

private:
    Effect effect_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
    return std::make_shared<Instant<Effect>>(std::move(effect));
}

// Reads a start value from the node when it begins, then calls `apply(node, start, progress)` on every step.
template <class Read, class Apply>
class Tween final : public TimedAction {
public:
    Tween(float seconds, Read read, Apply apply) : TimedAction(seconds), read_(read), apply_(apply) {}

    std::unique_ptr<Action> clone() const override { return std::make_unique<Tween>(*this); }
    void startWithTarget(Node& target) override {
        TimedAction::startWithTarget(target);
        // Read at the start of the run and not when the action is built, so a second moveBy() in a
        // sequence sets out from where the first one ended. std::invoke takes both a member
        // function such as &Node::position and a lambda.
        start_ = std::invoke(read_, target);
    }
    void update(double progress) override { apply_(target(), start_, progress); }

private:
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Apply>
ActionPtr tween(float seconds, Read read, Apply apply) {
    return std::make_shared<Tween<Read, Apply>>(seconds, read, apply);
}

float mix(float from, float to, double progress) {
    // The end returns `to` itself, so no rounding is left in the final value.
    return progress >= 1 ? to : static_cast<float>(from + (static_cast<double>(to) - from) * progress);
}

Vec2 mix(Vec2 from, Vec2 to, double progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

class Delay final : public TimedAction {
public:
    using TimedAction::TimedAction;
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(*this); }
    void update(double) override {}
};

class Blink final : public TimedAction {
public:
    Blink(float seconds, int times) : TimedAction(seconds), times_(times) {}

    std::unique_ptr<Action> clone() const override { return std::make_unique<Blink>(*this); }
    void startWithTarget(Node& target) override {
        TimedAction::startWithTarget(target);
        wasVisible_ = target.isVisible();
    }
    // Blinking ends on a hidden phase, so the visibility from before must be put back, also when
    // the run is stopped halfway.
    void stop() override { target().setVisible(wasVisible_); }
    // Each blink is hidden for its first half and visible for its second. With 2 times, progress
    // 0.3 gives 0.6 and shows the node; 0.6 gives 1.2, so 0.2, and hides it.
    void update(double progress) override { target().setVisible(std::fmod(progress * times_, 1.0) > 0.5); }

private:
    int times_;
    bool wasVisible_ = true;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(share(std::move(steps)), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_shared<Spawn>(share(std::move(parts)));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count becomes 0 before it turns into a size_t, where it would be a huge number of
    // rounds.
    return std::make_shared<Sequence>(share({std::move(action)}), std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    // If the action is null the list is empty, and the sequence ends at once instead of looping.
    return std::make_shared<Sequence>(share({std::move(action)}), kForever);
}

ActionPtr delay(float seconds) {
    return std::make_shared<Delay>(seconds);
}

ActionPtr call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and makes a step that does nothing.
        if (callback) callback();
    });
}

ActionPtr after(float seconds, Callback callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position, [position](Node& node, Vec2 start, double progress) {
        node.setPosition(mix(start, position, progress));
    });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    // Positions are worked out from the start, not added up, so other moves of the node meanwhile
    // are overwritten. From (100, 50) with offset (40, 0), halfway is (120, 50).
    return tween(seconds, &Node::position, [offset](Node& node, Vec2 start, double progress) {
        node.setPosition(mix(start, start + offset, progress));
    });
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::scale,
                 [scale](Node& node, Vec2 start, double progress) { node.setScale(mix(start, scale, progress)); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, [opacity](Node& node, int start, double progress) {
        // The cast drops the fraction: halfway from 0 to 255 is 127. The end value is still exact.
        node.setOpacity(static_cast<int>(mix(static_cast<float>(start), static_cast<float>(opacity), progress)));
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr blink(float seconds, int times) {
    return std::make_shared<Blink>(seconds, times);
}

ActionPtr progressFromTo(float seconds, float from, float to) {
    // The start value here is the bar itself, so the cast is made once for each run. On any other
    // node it is null, and the steps change nothing.
    const auto asBar = [](Node& node) { return dynamic_cast<ProgressBar*>(&node); };
    return tween(seconds, asBar, [from, to](Node&, ProgressBar* bar, double progress) {
        if (check(bar != nullptr, "a progress action runs on a progress bar"))
            bar->setPercentage(mix(from, to, progress));
    });
}

ActionPtr animate(Animation animation) {
    return std::make_shared<Animate>(std::move(animation));
}

}  // namespace qv::act
