// The scene graph: a node has a place in its parent, children, actions, timers and listeners.
//
// A node's position is where its anchor lies in its parent; its children count from the lower left corner of its
// content box. Any of this may be changed from inside any callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace qv {

class Action;
class DrawList;
struct ActionRun;

// The description of an action (see actions.h). It can be kept, shared, nested and run any number of times.
using ActionPtr = std::shared_ptr<const Action>;
using Callback = std::function<void()>;

enum class Key { Back = 6 };

struct Touch {
    int finger = 0;
    Vec2 location;  // On the screen.
};

enum class TouchMode {
    Off,
    Share,    // A finger that the node claims is also offered to the nodes behind it.
    Swallow,  // A finger that the node claims goes to no other.
};

class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Hooks. An override calls the base's, which passes the notice on to the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions, timers and the update, here and below. May run twice.
    virtual void cleanup();
    // Once a step, after scheduleUpdate().
    virtual void update(float /*seconds*/) {}

    // Offered every new finger after setTouchMode(), also while hidden; returns true to claim it. A claimed finger
    // always gets its end, unless another scene has taken over.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    // After setKeysEnabled(true).
    virtual void onKeyReleased(Key) {}

    // Tree. Of equal z, the child added or re-ordered last draws last; below 0 it draws behind its parent.
    template <class T>
    T* addChild(T* child, int z) {
        attach(child, z);
        return child;
    }
    // Keeps the z that the child has.
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child->zOrder());
    }
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // In drawing order. Copy it before a loop that may add, remove or re-order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    void setZOrder(int z);
    int zOrder() const { return z_; }
    // Takes the z of `sibling`, a child of the same parent, and draws just before it: above all that was drawn before
    // it, and under it.
    void placeBelow(Node* sibling);
    // Whether the node is in the scene that is running.
    bool isRunning() const { return running_; }

    // Place and look.
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setScale(float both) { scale_ = {both, both}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    Vec2 scale() const { return scale_; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    // As a fraction of the content size: (0.5, 0.5) is the middle.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor() const { return anchor_; }
    void setContentSize(Size size) { contentSize_ = size; }
    // Before scaling.
    Size contentSize() const { return contentSize_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The node's own flag, whatever its parents' say.
    bool isVisible() const { return visible_; }
    // 0 to 255. It does not reach children, apart from a label's letters.
    void setOpacity(int opacity);
    int opacity() const { return opacity_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    Transform toParent() const;
    Transform toScreen() const;
    // The content box on the screen.
    Rect screenBox() const;
    // Whether the node and all its parents are visible.
    bool isVisibleInTree() const;

    // Actions. Starting one runs none of it before the next step. Running an action that is already running on this
    // node starts it again. Returns its argument, to be kept for stopAction().
    ActionPtr runAction(ActionPtr action);
    // Harmless for null and for an action that is not running.
    void stopAction(const ActionPtr& action);
    void stopAllActions();
    int runningActionCount() const { return static_cast<int>(runs_.size()); }

    void scheduleUpdate();
    void unscheduleUpdate();
    // A one-shot timer. It is no action: neither pause() nor stopAllActions() holds it.
    void scheduleOnce(float seconds, Callback callback);

    // Holds this node's actions, update and listeners. Not recursive and not counted.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode touchMode() const { return touchMode_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    bool keysEnabled() const { return keysEnabled_; }

    // Calls `visit` for this node and all below it, hidden ones too, in drawing order. It must not change the tree.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visit);
    // Adds this node and what is visible below it to the frame.
    void paint(DrawList& list, const Transform& parentToScreen, float inheritedAlpha = 1) const;
    // The picture file that the node draws from, if any.
    virtual const struct Texture* texture() const { return nullptr; }

    // Rises with every node made.
    std::uint64_t serial() const { return serial_; }
    static int liveCount();

protected:
    virtual void draw(DrawList&, const Transform& /*toScreen*/, float /*alpha*/) const {}
    void passOpacityToChildren() { passesOpacity_ = true; }

private:
    friend class Director;
    friend class Scheduler;

    void finishEntering();
    void exit();
    void attach(Node* child, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(Node* child);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<ActionRun*> runs_;
    std::uint64_t serial_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = 0;
    int opacity_ = 255;
    int pendingTimers_ = 0;
    TouchMode touchMode_ = TouchMode::Off;
    bool keysEnabled_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool enteredFully_ = false;
    bool exiting_ = false;
    bool paused_ = false;
    bool updating_ = false;
    bool passesOpacity_ = false;
};

// A node that groups others. Its origin is that of its parent, so a screen's layer counts in screen coordinates.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
};

// The root of what the director runs.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
};

// A new scene that holds one new layer of class T.
template <class T, class... Args>
Scene* sceneWith(Args&&... args) {
    Scene* scene = Scene::create();
    if (T* layer = make<T>(std::forward<Args>(args)...)) scene->addChild(layer);
    return scene;
}

}  // namespace qv
