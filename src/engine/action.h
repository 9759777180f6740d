// What an action is made of. The game builds its actions with the functions of actions.h, and needs this file only to
// derive a new kind.
//
// The object behind an ActionPtr is never changed: each run works on a clone. That is why one action can be run again
// while it is running, or be nested in several others.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace qv {

class Sprite;
struct SpriteFrame;

// Durations are floats, and 0.2f is a hair over twelve steps. Times this close count as equal.
inline constexpr double kTimeTolerance = 1e-6;

class Action {
public:
    virtual ~Action() = default;

    virtual std::unique_ptr<Action> clone() const = 0;
    // Whether the action takes no time.
    virtual bool isInstant() const = 0;
    // Just before the first advance().
    virtual void startWithTarget(Node& target) { target_ = &target; }
    // Once for each start: when the action has ended or is stopped.
    virtual void stop() {}
    // Returns the time left over if the action has ended. `stopped` turns true when a callback stops the run.
    virtual std::optional<double> advance(double seconds, const bool& stopped) = 0;

protected:
    Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
};

// Plays a clone of an action, and sees to it that the clone is told of its end exactly once.
class ActionPlayer {
public:
    void start(const Action& description, Node& target);
    std::optional<double> advance(double seconds, const bool& stopped);
    // Safe to call from inside advance().
    void stop();
    bool hasStarted() const { return action_ != nullptr; }
    bool isPlaying() const { return playing_; }

private:
    std::unique_ptr<Action> action_;
    bool playing_ = false;
};

// An action of a fixed length, which is told how far along it is.
class TimedAction : public Action {
public:
    explicit TimedAction(double duration) : duration_(duration) {}

    bool isInstant() const final { return duration_ <= 0; }
    std::optional<double> advance(double seconds, const bool& stopped) final;
    // `progress` is in 0..1, and exactly 1 on the last call.
    virtual void update(double progress) = 0;

protected:
    // For use inside update().
    bool wasStopped() const { return stopped_ && *stopped_; }

private:
    double duration_;
    double elapsed_ = 0;
    const bool* stopped_ = nullptr;
};

struct Animation {
    std::vector<const SpriteFrame*> frames;
    float delayPerFrame = 0;
    // Whether the sprite shows the frame it began with again at the end. Otherwise the last frame stays.
    bool restoreOriginalFrame = false;
};

// Shows an animation on a sprite: exactly one call of its setSpriteFrame() for each frame.
class Animate : public TimedAction {
public:
    explicit Animate(Animation animation);

    std::unique_ptr<Action> clone() const override { return std::make_unique<Animate>(*this); }
    void startWithTarget(Node& target) override;
    void stop() override;
    void update(double progress) override;

protected:
    // The index of the frame that will be shown next.
    int nextFrame() const { return nextFrame_; }

private:
    std::shared_ptr<const Animation> animation_;
    Sprite* sprite_ = nullptr;
    const SpriteFrame* originalFrame_ = nullptr;
    int nextFrame_ = 0;
};

}  // namespace qv
