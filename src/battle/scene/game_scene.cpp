#include "battle/scene/game_scene.h"

#include "battle/fight/game_layer.h"
#include "battle/tutorial/tut_layer.h"
#include "engine/director.h"

namespace qv {

GameScene::GameScene() {
    if (saved::gameMode.get() >= GameMode::Tutorial)
        battle_ = addChild(TutLayer::create(), 1);
    else
        battle_ = addChild(GameLayer::create(), 1);
    battle_->setHud(addChild(HudLayer::create(), 2));
}

BattleStage* runningBattle() {
    const auto* scene = dynamic_cast<const GameScene*>(director().runningScene());
    return scene ? scene->battle() : nullptr;
}

}  // namespace qv
