// The team selection: four slots, the stats of one hero, and a list of heroes that unfolds for an empty slot.
#pragma once

#include <array>

#include "common/hero_pictures.h"
#include "common/message_box.h"
#include "team/menus/team_roster.h"

namespace qv {

class SelectTeam : public Screen {
public:
    static Scene* createScene() { return sceneWith<SelectTeam>(); }
    SelectTeam();

private:
    static constexpr int kEntriesInPage = 6;

    // A slot, or an entry of the list.
    struct Tile {
        MenuItem* button;
        Sprite* stars;
    };

    void CreateMenu();
    void CreateText();
    void CreateMessege();

    static std::string SetStarIcon(int stars) { return smallStarStrip(stars); }
    void showHero(const Tile& tile, std::string_view name);
    void showSlots();
    void ShowLbSlot();
    void SetHeroDetail(const DataHero& hero);
    void showChosenHero(bool open);
    // Every entry of the list, whether or not it holds a hero.
    void ShowHeroChosenBt(bool shown);
    void ShowStarHeroChosen(bool shown);
    void ChangeChosenHeroBt();
    void enableEntries();
    const DataHero* entry(int place) const;

    void HeroClick(int slot);
    void HeroChosenClick(int place);
    void SelectHeroClick();
    void DropHeroClick();
    void changeSlot(std::string_view name);
    void TapUpClick();
    void TapDownClick();
    void CharacterClick();
    void UnlockHeroClick();
    void CloseClick();
    void Fight();
    void okClick();

    TeamRoster roster_;
    std::vector<DataHero> sortDataHero_ = roster_.GetSortDataHero();
    int page_ = 0;
    int slotSelect_ = 0;
    int heroChosenIndex_ = 0;  // On its page.

    std::array<Tile, kTeamSlots> slots_{};
    std::array<Label*, kTeamSlots> slotNumbers_{};
    std::array<Tile, kEntriesInPage> entries_{};
    std::vector<Label*> statValues_;
    FoldingPanel* bgChosenTeam_;
    Sprite* dragon_;
    MenuItem* tapUpBt_;
    MenuItem* tapDownBt_;
    MenuItem* selectHeroBt_;
    MenuItem* removeBt_;
    MenuItem* unlockHeroBt_;
    MessageBox* message_;
};

}  // namespace qv
