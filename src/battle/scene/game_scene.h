// The scene of a one-against-one battle: the real one or, by the stored game mode, the tutorial, under the HUD.
#pragma once

#include "engine/node.h"

namespace qv {

class BattleStage;

class GameScene : public Scene {
public:
    static GameScene* createScene() { return make<GameScene>(); }
    GameScene();

    BattleStage* battle() const { return battle_; }

private:
    BattleStage* battle_;
};

// That of the running scene, or null.
BattleStage* runningBattle();

}  // namespace qv
