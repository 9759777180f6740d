// The scene of a one-against-one battle: the real one or, by the stored game mode, the tutorial, under the HUD. Its
// two fighters are read once, as it starts. When either cannot be read the battle does not start: a panel says so,
// and leads back to the choice.
#pragma once

#include "engine/node.h"

namespace qv {

class BattleStage;

class GameScene : public Scene {
public:
    static GameScene* createScene() { return make<GameScene>(); }
    GameScene();

    // Null when the battle did not start.
    BattleStage* battle() const { return battle_; }

private:
    BattleStage* battle_ = nullptr;
};

// That of the running scene, or null.
BattleStage* runningBattle();

}  // namespace qv
