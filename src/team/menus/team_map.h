// The team maps, in pages of eight cards. A fight on an open map costs one team key.
#pragma once

#include <array>

#include "common/message_box.h"
#include "data/records.h"

namespace qv {

class TeamMap : public Screen {
public:
    static Scene* createScene() { return sceneWith<TeamMap>(); }
    TeamMap();

private:
    static constexpr int kCardsInPage = 8;
    static constexpr int kPages = 8;

    struct Card {
        Sprite* mapImage;
        Sprite* mapIcon;
        Sprite* itemDrop1Icon;
        Sprite* itemDrop2Icon;  // Null on a card that has no room for one.
        Sprite* mapStars;
        MenuItem* fightBt;
    };

    static int GetPage(int lastTeamMap);

    void CreateText();
    void CreateMenu();
    void CreateMessege();
    void ChangeDataMap();
    static void showMap(const Card& card, const DataMapTeam* map);
    // Null for a map that is locked or missing.
    const DataMapTeam* playableMapOn(int card) const;
    // The close button and the fight buttons, shown or not. The arrows always work.
    void enableClick(bool enabled);

    void turnPage(int by);
    void MapFightClick(int card);
    void offerKeys();
    void MoveScene();
    void onBackKey() override;

    std::vector<DataMapTeam> dataMapTeam_;
    int page_;
    bool isLaunching_ = false;

    std::array<Card, kCardsInPage> cards_{};
    MenuItem* closeBt_;
    Menu* arrowMenu_;
    MenuItem* tapLeftBt_;
    MenuItem* tapRightBt_;
    MessageBox* message_;
    Label* lbAdvertise_;  // May be null.
};

}  // namespace qv
