/*
 * Drives the running scene and holds what waits for the next step: posted tasks, queued input and
 * the scene pushed last. step() works these off in a fixed order, and a pushed scene takes over
 * only at the end of a step or of launch(). Only the list of posted tasks has a lock; the rest
 * belongs to the engine's thread.
 */
#include "engine/director.h"

#include <mutex>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace qv {
namespace {

void freeWhatEnded() {
    Scheduler::instance().sweep();
    Object::freeUnkept();
}

}  // namespace

struct Director::Queues {
    InputDispatcher input;
    std::mutex postedLock;
    std::vector<Callback> posted;
};

Director& director() {
    static auto* instance = new Director;  // Never destroyed: another thread may post while the process ends.
    return *instance;
}

Director::Director() : queues_(std::make_unique<Queues>()) {}
Director::~Director() = default;

bool Director::launch(Application& application, Host& host) {
    // onLaunch() may call createView(), which uses both pointers, so they are set before it.
    application_ = &application;
    host_ = &host;
    paused_ = ended_ = false;
    animating_ = true;
    if (!application.onLaunch()) return false;
    switchScene();
    return true;
}

bool Director::createView(const std::string& title) {
    frameSize_ = host_->openView(title, application_->surfaceAttributes()).value_or(Size{});
    return hasView();
}

void Director::shutDown() {
    runPosted();
    retireRunningScene();
    // Emptied after the old scene's exit, which may have pushed another.
    next_ = nullptr;
    queues_->input.dropEvents();
    audio::stopMusic();
    // Twice: the callbacks of a freed node may have kept further nodes.
    freeWhatEnded();
    freeWhatEnded();
    frameSize_ = {};
    application_ = nullptr;
    host_ = nullptr;
}

void Director::pushScene(Scene* scene) {
    if (check(scene != nullptr, "what is pushed is a scene")) next_ = scene;
}

void Director::step() {
    runPosted();
    if (!animating_ || ended_) return;
    ++steps_;
    if (running_) {
        queues_->input.dispatch(*running_.get(), [this] { return next_ || ended_; });
        // A push during input also skips this step's actions and timers, which would run in a
        // scene that is about to leave.
        if (!paused_ && !next_) Scheduler::instance().step(kStepSeconds);
    }
    switchScene();
    freeWhatEnded();
}

void Director::switchScene() {
    if (!next_) return;
    // next_ is emptied first, so that a scene pushed while the old one exits or the new one enters
    // is kept for the next switch.
    const Ref<Scene> entering = std::exchange(next_, nullptr);
    retireRunningScene();
    running_ = entering;
    entering->onEnter();
    entering->finishEntering();
}

void Director::retireRunningScene() {
    queues_->input.dropClaims();
    if (!running_) return;
    running_->exit();
    running_->cleanup();
    running_ = nullptr;
}

void Director::draw(DrawList& list) const {
    list.reset(frameSize_);
    if (running_) running_->paint(list, {});
}

void Director::post(Callback task) {
    const std::scoped_lock lock(queues_->postedLock);
    queues_->posted.push_back(std::move(task));
}

void Director::runPosted() {
    std::vector<Callback> tasks;
    {
        const std::scoped_lock lock(queues_->postedLock);
        // The tasks are taken out under the lock and run without it: a task that posts another
        // does not block on the lock, and the new one waits for the next call.
        tasks.swap(queues_->posted);
    }
    for (const Callback& task : tasks)
        task();
}

void Director::fingerDown(int finger, Vec2 location) {
    queues_->input.queue(InputDispatcher::FingerEvent{InputDispatcher::Phase::Down, {finger, location}});
}

void Director::fingerMoved(int finger, Vec2 location) {
    queues_->input.queue(InputDispatcher::FingerEvent{InputDispatcher::Phase::Moved, {finger, location}});
}

void Director::fingerUp(int finger, Vec2 location) {
    queues_->input.queue(InputDispatcher::FingerEvent{InputDispatcher::Phase::Up, {finger, location}});
}

void Director::keyReleased(Key key) {
    queues_->input.queue(key);
}

}  // namespace qv
