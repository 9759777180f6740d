// The arena: a ladder of opponents that are drawn one at a time, each after a win against the one before. A run ends
// when the player gives up or has beaten them all.
#pragma once

#include <optional>
#include <vector>

#include "common/fight_preview.h"
#include "common/pager.h"
#include "data/records.h"
#include "screens/arena/arena_tile.h"

namespace qv {

class ArenaMap : public Screen {
public:
    static Scene* createScene() { return sceneWith<ArenaMap>(); }

    bool init() override;

private:
    enum class RunEnd { Champion, Lost };

    struct Detail {
        FoldingPanel* panel = nullptr;
        std::optional<FightPreview> preview;
        MenuItem* go = nullptr;
    };

    struct Ending {
        Sprite* shade = nullptr;
        MenuItem* replay = nullptr;
        Sprite* banner = nullptr;
        Sprite* title = nullptr;
        Label* label = nullptr;
    };

    // The ladder.
    void CreateMenu();
    // The run as the ladder and kUserNewEnemy store it: ended, as champion or not, or going on.
    void showRun();
    int pageMax() const;
    void chooseNewest();
    void ChangeDataMAp();
    // Over the chosen opponent's column of the last page.
    void GetGiveUpPostion();
    void EffectMoveMap();
    void slideInTile(int slot);
    void EndTileSlide();
    void showOpponentButtons();
    void EnableClick(bool enable);
    void MapClick(int slot);
    void TapLeftClick();
    void TapRightClick();
    void turnPage(int by);
    void CloseClick();

    // Drawing an opponent.
    void CreateEnemy();
    void ShowSelectEnemy();
    void EnemyClick();
    std::optional<DataArenaMap> RandomArenaMap();
    void EndRandom();
    int CheckHaveStarMap(int star) const;

    // The newest opponent's details.
    void CreateMapDetail();
    void Fight();
    void ShowMapDetail();
    void showDetailMap(bool open);
    void CloseDetailClick();
    void GoMapClick();

    // The end of a run.
    void GiveUpClick();
    void endRun(RunEnd end);
    void CreateWinning(RunEnd end);
    void WinnerEffect();
    void offerReplay();
    void ReplayClick();

    std::vector<DataArenaMap> listArenaMap_;
    int selectedMapId_ = 1;
    bool slidingIn_ = false;

    Menu* menuMap_ = nullptr;    // The tiles and the replay button.
    Menu* arrowMenu_ = nullptr;  // The ladder's page arrows.
    Menu* menuButton_ = nullptr;
    std::vector<ArenaTile> tiles_;
    Pager pager_;  // The page shown, and its arrows.
    MenuItem* btFight_ = nullptr;
    MenuItem* btEnemy_ = nullptr;
    MenuItem* btGiveUp_ = nullptr;
    FoldingPanel* drawPanel_ = nullptr;
    Sprite* enemyAvatar_ = nullptr;
    Detail detail_;
    Ending ending_;
};

}  // namespace qv
