// A frame animation that keeps further sprites in step with the one it runs on: each member shows the frame of its own
// animation that has the same index.
#pragma once

#include <vector>

#include "engine/action.h"
#include "engine/sprite.h"

namespace qv {

class AnimationMember {
public:
    AnimationMember(Animation animation, Sprite* target) : animation_(std::move(animation)), target_(target) {}

    void start() { origFrame_ = target_->spriteFrame(); }
    void stop();
    // Past the end of its animation, the last frame stays.
    void setFrame(int index);

private:
    Animation animation_;
    Ref<Sprite> target_;
    const SpriteFrame* origFrame_ = nullptr;
};

class AnimateGroup : public Animate {
public:
    static ActionPtr initWithAnimation(Animation animation, std::vector<AnimationMember> members = {});
    AnimateGroup(Animation animation, std::vector<AnimationMember> members);

    std::unique_ptr<Action> clone() const override { return std::make_unique<AnimateGroup>(*this); }
    void startWithTarget(Node& target) override;
    void stop() override;
    void update(double progress) override;

private:
    std::vector<AnimationMember> members_;
};

}  // namespace qv
