/*
 * Shows the arena's ladder five cards to a page and decides at each visit whether the run goes on
 * or has ended. init reads the ladder and builds the controls, then showRun either ends the run or
 * slides the cards in one after another. When the last card has arrived, the draw opens if one is
 * due, and otherwise the newest opponent's buttons appear. From then on a tap changes the page or
 * selectedMapId_, and ChangeDataMAp fills the cards again from those two.
 */
#include "screens/arena/arena_map.h"

#include "common/advert_block.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "data/saved.h"
#include "screens/arena/opponent_draw.h"

namespace qv {
namespace {

constexpr float kFightY = -72;
constexpr float kGiveUpY = 350;

}  // namespace

bool ArenaMap::init() {
    addSprite("BgMapScene.png", {});
    Rows<DataArenaMap> ladder = Connection()->GetDataArenaMap();
    // A ladder that cannot be read is no empty one: it neither ends the run nor starts a new one, and the run goes on
    // at the next visit that can read it.
    if (!ladder) {
        // Still returns true, so that the screen stands and can carry the notice; no menu or card
        // has been built by then.
        tellUnread(*this, "The Arena Cannot Be Shown", openHome);
        return true;
    }
    listArenaMap_ = std::move(*ladder);
    // Comes first because the draw's button and the detail's buttons are added to menuButton_, and
    // the detail keeps all three menus live.
    CreateMenu();
    CreateEnemy();
    CreateMapDetail();
    showRun();
    addAdvertBlock(*this);
    return true;
}

void ArenaMap::showRun() {
    // An empty ladder leaves all the names, so this holds only when the last name is on the ladder
    // and a draw is due again.
    if (DataName(listArenaMap_).empty() && saved::newEnemy.get()) {
        endRun(RunEnd::Champion);
    } else if (listArenaMap_.empty() && settings::getText(saved::newEnemy.key) == kNo) {
        endRun(RunEnd::Lost);
    } else {
        // Needed after a replay too: the cards then still stand in their columns, hidden by
        // endRun, and would have no way to slide.
        for (const ArenaTile& tile : tiles_)
            tile.park();
        chooseNewest();
        EffectMoveMap();
    }
}

void ArenaMap::CreateMenu() {
    menuMap_ = addMenu(10);
    for (int slot = 0; slot < ArenaTile::kPerPage; ++slot)
        tiles_.emplace_back(*this, menuMap_, [this, slot] { MapClick(slot); });
    arrowMenu_ = addMenu(10);
    pager_.addArrows(arrowMenu_, {"TapLeft.png", {{-620, 0}}, [this] { TapLeftClick(); }},
                     {"TapRight.png", {{620, 0}}, [this] { TapRightClick(); }});
    setShown({pager_.back(), pager_.next()}, false);

    menuButton_ = addMenu(210);
    addButton(menuButton_, "Close-icon.png", {{624, 340}}, [this] { CloseClick(); });
    btFight_ = hidden(addButton(menuButton_, "MapFightBt.png", {.scale = {0.75f, 1}}, [this] { Fight(); }));
    btGiveUp_ = hidden(addButton(menuButton_, "GiveUpBt.png", {}, [this] { GiveUpClick(); }));
}

int ArenaMap::pageMax() const {
    return Pager::lastPageOf(static_cast<int>(listArenaMap_.size()), ArenaTile::kPerPage);
}

void ArenaMap::chooseNewest() {
    selectedMapId_ = listArenaMap_.empty() ? 1 : listArenaMap_.back().ID;
    pager_.setLastPage(pageMax());
    pager_.setPage(pageMax());
    ChangeDataMAp();
}

// show leaves a card disabled, so the only card that can be tapped is the newest one, and only
// while another is chosen.
void ArenaMap::ChangeDataMAp() {
    pager_.setLastPage(pageMax());
    pager_.showArrows();
    for (int slot = 0; slot < ArenaTile::kPerPage; ++slot) {
        // Slot 2 of page 1 is row 1 * 5 + 2 = 7. Past the end of the ladder there is no row, and
        // the card is blank.
        const DataArenaMap* opponent = rowAt(listArenaMap_, pager_.page() * ArenaTile::kPerPage + slot);
        tiles_[slot].show(opponent);
        if (!opponent) continue;
        if (opponent->ID == selectedMapId_)
            placeAt(btFight_, {ArenaTile::columnOf(slot), kFightY});
        else if (opponent == &listArenaMap_.back())
            tiles_[slot].setEnabled(true);
    }
    if (pager_.page() == pageMax() && !listArenaMap_.empty()) GetGiveUpPostion();
}

// The seventh opponent has index 6, so slot 6 % 5 = 1 and x = -230. An ID that is not on the
// ladder leaves the button where it was.
void ArenaMap::GetGiveUpPostion() {
    const auto chosen = std::ranges::find(listArenaMap_, selectedMapId_, &DataArenaMap::ID);
    if (chosen == listArenaMap_.end()) return;
    const auto slot = static_cast<int>(chosen - listArenaMap_.begin()) % ArenaTile::kPerPage;
    placeAt(btGiveUp_, {ArenaTile::columnOf(slot), kGiveUpY});
}

void ArenaMap::EffectMoveMap() {
    // Set before the first card moves, so that a page turned during the slide does not bring up
    // the fight and give-up buttons.
    slidingIn_ = true;
    slideInTile(0);
}

// Each arrival starts the next card, so the cards never set off together; the arrival of slot 4
// ends the chain.
void ArenaMap::slideInTile(int slot) {
    tiles_[slot].slideIn(slot, [this, next = slot + 1] {
        sound::select();
        if (next < ArenaTile::kPerPage)
            slideInTile(next);
        else
            EndTileSlide();
    });
}

void ArenaMap::EndTileSlide() {
    // Cleared first, because showOpponentButtons shows nothing while it is set.
    slidingIn_ = false;
    if (listArenaMap_.empty() || saved::newEnemy.get())
        ShowSelectEnemy();
    else
        showOpponentButtons();
}

// Not while the cards slide in, because a draw may be about to open. The fight button waits for the detail that it
// opened to close.
void ArenaMap::showOpponentButtons() {
    const bool onLastPage = !slidingIn_ && pager_.page() == pageMax();
    setShown(btGiveUp_, onLastPage);
    setShown(btFight_, onLastPage && !detail_.panel->isOpen());
}

void ArenaMap::EnableClick(bool enable) {
    for (MenuItem* arrow : {pager_.back(), pager_.next()})
        arrow->setEnabled(enable && arrow->isVisible());
}

void ArenaMap::MapClick(int slot) {
    sound::click();
    // The index needs no check, since ChangeDataMAp enables a card only where it found an
    // opponent.
    selectedMapId_ = listArenaMap_[pager_.page() * ArenaTile::kPerPage + slot].ID;
    saved::lastArenaMap.set(selectedMapId_);
    ChangeDataMAp();
}

void ArenaMap::TapLeftClick() {
    turnPage(-1);
}

void ArenaMap::TapRightClick() {
    turnPage(1);
}

// The buttons come last: they are placed by ChangeDataMAp, and are hidden on every page but the
// last.
void ArenaMap::turnPage(int by) {
    pager_.turn(by);
    ChangeDataMAp();
    showOpponentButtons();
}

void ArenaMap::CloseClick() {
    sound::back();
    openHome();
}

}  // namespace qv
