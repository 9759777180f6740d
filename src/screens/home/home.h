// The hub: it leads to the four modes, the roster and the shop, and has the sound switch and the free-gem video.
#pragma once

#include <vector>

#include "common/message_box.h"
#include "data/database.h"

namespace qv {

class Home : public Screen {
public:
    static Scene* createScene() { return sceneWith<Home>(); }

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    // Ends the game.
    void onBackKey() override;

private:
    struct ModeButton {
        const char* picture;
        Vec2 at;
    };
    static constexpr ModeButton kStory{"MapBt.png", {-253, 128}};
    static constexpr ModeButton kArena{"ArenaBt.png", {226, 128}};
    static constexpr ModeButton kLegend{"BossBt.png", {-253, -153}};
    static constexpr ModeButton kTeam{"TeamBt.png", {226, -153}};
    static constexpr ModeButton kRoster{"CharacterBt.png", {0, 330}};
    struct Lessons;  // The guide's (home_guide.cpp).

    // The index of the story map that must be open for a mode to be.
    enum class ModeLock { Arena = 5, LegendAndTeam = 15 };

    // Building and the intro.
    void CreateMenu();
    void playIntro(Sprite* background, Sprite* topBar);
    void ShowMenuButtons();
    void PulseMenuButtons();
    void EnableButton(bool enabled);

    // The buttons.
    void leave(const Callback& route);
    void StoryClick();
    void ArenaClick();
    void LegendClick();
    void TeamClick();
    void enterLockable(const Callback& route);
    // The scores have no page of their own: the button only answers with its sound.
    static void GameCenterClick() { sound::click(); }
    void VolumeClick();
    void FreeGemClick();
    void YoutubeClick();

    // The lock warning and the questions (home_dialogs.cpp).
    void CreateMessage();
    void CreateWarning();
    // Whether the mode is open; if not, the player is told whom to beat, or that the maps cannot be read.
    bool CheckClickMap(ModeLock lock);
    void ShowWarning(bool shown);
    void ShowSales();
    void ask(MessageBox::Message message);
    void setMessageIcon(std::string_view picture, float y, float scale);

    // The first-run guide (home_guide.cpp).
    void SetTutorial();
    void pointAtRoster();
    void tourTheModes();

    Rows<DataMap> dataMaps;

    MenuItem* characterButton = nullptr;
    MenuItem* shopButton = nullptr;
    MenuItem* gameCenterButton = nullptr;
    MenuItem* volumeButton = nullptr;
    MenuItem* freeGemButton = nullptr;
    MenuItem* youtubeButton = nullptr;
    MenuItem* storyButton = nullptr;
    MenuItem* arenaButton = nullptr;
    MenuItem* legendButton = nullptr;
    MenuItem* teamButton = nullptr;
    Sprite* freeGemRing = nullptr;
    Sprite* youtubeRing = nullptr;
    Sprite* muteMark = nullptr;

    MessageBox* messagePanel = nullptr;
    FoldingPanel* warningPanel = nullptr;
    Label* warningLabel = nullptr;
};

}  // namespace qv
