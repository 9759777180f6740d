/*
 * Passes each start, stop and update of an animation on to its members, after the base class has
 * done its own part.
 */
#include "battle/fighter/animate_group.h"

#include <algorithm>

namespace qv {

void AnimationMember::stop() {
    if (animation_.restoreOriginalFrame) target_->setSpriteFrame(origFrame_);
}

void AnimationMember::setFrame(int index) {
    if (index < std::ssize(animation_.frames)) target_->setSpriteFrame(animation_.frames[index]);
}

ActionPtr AnimateGroup::initWithAnimation(Animation animation, std::vector<AnimationMember> members) {
    return std::make_shared<AnimateGroup>(std::move(animation), std::move(members));
}

AnimateGroup::AnimateGroup(Animation animation, std::vector<AnimationMember> members)
    : Animate(std::move(animation)), members_(std::move(members)) {}

void AnimateGroup::startWithTarget(Node& target) {
    Animate::startWithTarget(target);
    for (AnimationMember& member : members_)
        member.start();
}

void AnimateGroup::stop() {
    Animate::stop();
    for (AnimationMember& member : members_)
        member.stop();
}

void AnimateGroup::update(double progress) {
    Animate::update(progress);
    // The base class has already counted past the frame it shows, hence the 1 taken off. The clamp
    // holds the index at 0 while nothing has been shown yet, as setFrame() does not check for
    // negatives.
    for (AnimationMember& member : members_)
        member.setFrame(std::max(nextFrame() - 1, 0));
}

}  // namespace qv
