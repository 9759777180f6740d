// The fixture for tests of a running battle: a save, the battle scene, and fingers on its controls.
#pragma once

#include <functional>

#include "battle/hud/battle_units.h"
#include "battle/scene/game_scene.h"
#include "battle/stage/battle_stage.h"
#include "support/save_test.h"

namespace qv {

// Battle is the layer that the stored game mode leads to.
template <class Battle>
class BattleTest : public SaveTest {
protected:
    using SaveTest::SaveTest;

    void openBattle() {
        GameScene* scene = GameScene::createScene();
        battle = dynamic_cast<Battle*>(scene->battle());
        run(scene);
    }

    Hero* hero() const { return battle->hero(); }
    Hero* boss() const { return battle->boss(); }
    HudLayer* hud() const { return battle->hud(); }

    // Steps until `done`, and returns the seconds that took, or more than `limit` if it never came.
    static double until(const std::function<bool()>& done, double limit = 30) {
        int steps = 0;
        for (; !done() && steps <= limit * kStepsPerSecond; ++steps)
            step();
        return steps * kStepSeconds;
    }

    // Each takes a step.
    static void down(const Node* control, int finger = 0) {
        director().fingerDown(finger, control->position());
        step();
    }
    void downOnPad(Vec2 direction, int finger = 0) const {
        director().fingerDown(finger, hud()->pad()->position() + direction * 100);
        step();
    }
    static void up(int finger = 0) {
        director().fingerUp(finger, {});
        step();
    }
    static void press(const Node* control) { tap(control->position()); }

    static bool isOffered(const Node* control) { return control->isVisible() && control->position() != kOffScreen; }
    static bool shows(std::string_view picture) {
        bool found = false;
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            found |=
                sprite && sprite->pictureName() == picture && sprite->isVisibleInTree() &&
                sprite->screenBox().overlaps({0, 0, director().visibleSize().width, director().visibleSize().height});
        });
        return found;
    }

    // Null once another scene has taken over.
    WeakRef<Battle> battle;
};

}  // namespace qv
