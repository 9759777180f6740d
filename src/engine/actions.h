// The actions that a node can run:
//
//     panel->runAction(act::sequence({act::scaleTo(0.2f, {1, 1}), act::call([this] { showText(); })}));
//
// A "to" action reads its start value when it begins, takes its full time and ends exactly on its target.
#pragma once

#include <vector>

#include "engine/action.h"

namespace qv::act {

// One after another; left-over time carries on. If a callback stops its own sequence, the instant steps that follow
// it directly still run.
ActionPtr sequence(std::vector<ActionPtr> steps);
// All at once, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

ActionPtr delay(float seconds);
ActionPtr call(Callback callback);
// A delay, then a call.
ActionPtr after(float seconds, Callback callback);

ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr scaleTo(float seconds, Vec2 scale);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
// Hides and shows the node `times` times, and leaves it as it found it, also when stopped.
ActionPtr blink(float seconds, int times);
// For a ProgressBar.
ActionPtr progressFromTo(float seconds, float from, float to);
// For a Sprite.
ActionPtr animate(Animation animation);

}  // namespace qv::act
