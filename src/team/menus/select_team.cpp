/*
 * Lets the player fill the team slots and go on to the map. A tap on an empty slot unfolds a paged
 * list, a tap on an entry chooses a hero, and a further button puts it into the slot remembered in
 * slotSelect_; an occupied slot offers removal instead. Both changes go through changeSlot(),
 * which writes the roster, takes a fresh sorted list and redraws the slots. The hero tapped last
 * is also saved, and the button for the stats depends on it.
 */
#include "team/menus/select_team.h"

#include "common/advert_block.h"
#include "common/hero_pictures.h"
#include "common/save_notices.h"
#include "common/stat_texts.h"
#include "data/saved.h"
#include "team/fighter/combatant.h"

namespace qv {
namespace {

constexpr Vec2 kSlotPlaces[] = {{-320, 150}, {-320, -130}, {-540, 150}, {-540, -130}};
constexpr Vec2 kEntryPlaces[] = {{340, 200}, {520, 200}, {340, 20}, {520, 20}, {340, -160}, {520, -160}};
constexpr Vec2 kSlotScale{1.1f, 1.1f};
constexpr Vec2 kEntryScale{0.75f, 0.75f};
constexpr Vec2 kListPlace{430, 14};

struct StatRow {
    const char* caption;
    float DataHero::*value;
    const char* font;
    float y;
    Vec2 captionScale;
    Vec2 valueScale;
};

// CreateText adds the value labels in this order and SetHeroDetail pairs them with the rows by
// index, so the two must keep the same order.
constexpr StatRow kStatRows[] = {
    {"OverAll", &DataHero::OverAll, font::kGold, 246, {1, 0.95f}, {1, 0.95f}},
    {"Power", &DataHero::Power, font::kBlue, 184, {0.85f, 0.8f}, {0.85f, 0.8f}},
    {"Defence", &DataHero::Defence, font::kBlue, 104, {0.75f, 0.8f}, {0.85f, 0.8f}},
    {"Heath", &DataHero::Heath, font::kBlue, 40, {0.85f, 0.8f}, {0.85f, 0.8f}},
    {"Ki", &DataHero::Ki, font::kBlue, -28, {0.85f, 0.8f}, {0.85f, 0.8f}},
};
constexpr float kStatBarHeights[] = {184, 104, 42, -26};

constexpr const char* kEmptySlotIcon = "SelectIcon.png";

void showAt(MenuItem* button, Vec2 place) {
    placeAt(button, place);
    setShown(button, true);
}

}  // namespace

SelectTeam::SelectTeam() {
    addSprite("BgMapScene.png", {});
    // Leaves the screen without its menus and labels, so a roster that could not be read is not
    // taken for an empty team.
    if (!roster_.isRead()) {
        tellUnread(*this, "This Team Cannot Be Shown", openHome);
        return;
    }
    addSprite("BgSelectTeam.png", {{0, 14}});
    bgChosenTeam_ = add<FoldingPanel>(
        {.picture = "BgChosenTeam.png", .place = {kListPlace, {1.1f, 1}}, .live = StaysLive::everything()});
    dragon_ = addSprite("Dragon.png", {kListPlace});
    addLabel(font::kGold, "Select Team", {{0, 350}, {1, 0.9f}});
    CreateMenu();
    CreateText();
    CreateMessege();
    addAdvertBlock(*this);

    showSlots();
    // Begins with the hero in the first slot, or with the first of the list if that slot is empty.
    // If neither is found, a default DataHero fills the rows.
    const DataHero* first = roster_.isEmpty(0) ? entry(0) : roster_.GetHeroDetailByName(roster_.nameIn(0));
    SetHeroDetail(first ? *first : DataHero{});
}

void SelectTeam::CreateMenu() {
    Menu* heroMenu = addMenu();
    for (int slot = 0; slot < kTeamSlots; ++slot)
        slots_[slot].button =
            addButton(heroMenu, kEmptySlotIcon, {kSlotPlaces[slot], kSlotScale}, [this, slot] { HeroClick(slot); });
    for (int place = 0; place < kEntriesInPage; ++place)
        entries_[place].button = hidden(addButton(heroMenu, kUnknownIcon, {kEntryPlaces[place], kEntryScale},
                                                  [this, place] { HeroChosenClick(place); }));

    Menu* menu = addMenu(300);
    addButton(menu, "Close-icon.png", {{614, 340}, {0.9f, 0.9f}}, [this] { CloseClick(); });
    tapUpBt_ = hidden(addButton(menu, "TapUpBt.png", {{420, 310}}, [this] { TapUpClick(); }));
    tapDownBt_ = hidden(addButton(menu, "TapDownBt.png", {{420, -270}}, [this] { TapDownClick(); }));
    selectHeroBt_ =
        hidden(addButton(menu, "SelectHeroBt.png", {.scale = {0.75f, 0.9f}}, [this] { SelectHeroClick(); }));
    removeBt_ = hidden(addButton(menu, "RemoveBt.png", {.scale = {1.1f, 1.2f}}, [this] { DropHeroClick(); }));
    unlockHeroBt_ =
        hidden(addButton(menu, "UnlockHeroBt.png", {.scale = {0.475f, 0.62f}}, [this] { UnlockHeroClick(); }));
    // Starts with no width and unfolds to full size in 0.2 seconds, as does the fight button
    // below.
    addButton(menu, "InfoHeroBt.png", {{0, -100}, {0, 1.05f}}, [this] {
        CharacterClick();
    })->runAction(scaleToDesign(0.2f, {1, 1.05f}));
    addButton(menu, "MapFightBt.png", {{0, -200}, {0, 1}}, [this] { Fight(); })->runAction(scaleToDesign(0.2f, {1, 1}));
}

void SelectTeam::CreateText() {
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        slots_[slot].stars = addSprite(SetStarIcon(0), {kSlotPlaces[slot] + Vec2{0, 80}, kSlotScale});
        slotNumbers_[slot] =
            addLabel(font::kGray, std::to_string(slot + 1), {kSlotPlaces[slot] + Vec2{-8, 0}, {1.8f, 1.6f}, 10});
        slotNumbers_[slot]->setOpacity(170);
    }
    for (int place = 0; place < kEntriesInPage; ++place)
        entries_[place].stars = hidden(addSprite(SetStarIcon(0), {kEntryPlaces[place] + Vec2{0, 56}, kEntryScale}));

    for (float y : kStatBarHeights)
        addSprite("BarStat.png", {{80, y}, {1.1f, 1.3f}})->setOpacity(200);
    for (const StatRow& row : kStatRows) {
        addLabel(row.font, row.caption, {{-180, row.y}, row.captionScale}, kMiddleLeft);
        statValues_.push_back(addLabel(row.font, "", {{180, row.y}, row.valueScale}, kMiddleRight));
    }
}

void SelectTeam::CreateMessege() {
    message_ = add<MessageBox>(MessageBox::centred(100, 400, StaysLive::nothing()));
}

void SelectTeam::showHero(const Tile& tile, std::string_view name) {
    if (name == kEmptyTeamSlot)
        tile.button->setPicture(kEmptySlotIcon);
    else
        tile.button->setPicture(roster_.isLocked(name) ? kUnknownIcon : heroIcon(name));
    tile.stars->setPicture(SetStarIcon(roster_.GetStarByHeroName(name)));
}

void SelectTeam::showSlots() {
    for (int slot = 0; slot < kTeamSlots; ++slot)
        showHero(slots_[slot], roster_.nameIn(slot));
    ShowLbSlot();
}

// Only an empty slot shows its number.
void SelectTeam::ShowLbSlot() {
    for (int slot = 0; slot < kTeamSlots; ++slot)
        slotNumbers_[slot]->setVisible(roster_.isEmpty(slot));
}

void SelectTeam::SetHeroDetail(const DataHero& hero) {
    for (size_t row = 0; row < statValues_.size(); ++row)
        statValues_[row]->setText(wholeNumber(hero.*kStatRows[row].value));
}

// The entries are filled in the callback of open(), not here, so they do not show over a panel
// that is still folded. Closing goes the other way: they are hidden first and then the panel
// folds.
void SelectTeam::showChosenHero(bool open) {
    if (open) {
        bgChosenTeam_->open([this] {
            dragon_->setVisible(false);
            page_ = 0;
            ChangeChosenHeroBt();
        });
        return;
    }
    ShowHeroChosenBt(false);
    ShowStarHeroChosen(false);
    setShown({tapUpBt_, tapDownBt_, selectHeroBt_, unlockHeroBt_, dragon_}, false);
    bgChosenTeam_->close();
}

void SelectTeam::ShowHeroChosenBt(bool shown) {
    for (const Tile& tile : entries_)
        setShown(tile.button, shown);
}

void SelectTeam::ShowStarHeroChosen(bool shown) {
    for (const Tile& tile : entries_)
        setShown(tile.stars, shown);
}

void SelectTeam::ChangeChosenHeroBt() {
    for (int place = 0; place < kEntriesInPage; ++place) {
        const DataHero* hero = entry(place);
        setShown({entries_[place].button, entries_[place].stars}, hero != nullptr);
        if (hero) showHero(entries_[place], hero->HeroName);
    }
    // Place 6 is the first row of the next page, so the down arrow shows only if there is one.
    // With 8 heroes, page 0 finds row 6 and shows it, while page 1 looks for row 12 and hides it.
    setShown(tapDownBt_, entry(kEntriesInPage) != nullptr);
    // It stood on a tile that may now hold another hero.
    setShown(selectHeroBt_, false);
}

// Null past the end of the list.
const DataHero* SelectTeam::entry(int place) const {
    // Page 1, place 2 is row 1 * 6 + 2 = 8.
    return rowAt(sortDataHero_, page_ * kEntriesInPage + place);
}

// Frees the tile that HeroChosenClick disabled, while hidden tiles are left disabled.
void SelectTeam::enableEntries() {
    for (const Tile& tile : entries_)
        tile.button->setEnabled(tile.button->isVisible());
}

// Remembers the slot first, as changeSlot() writes to it later. Only an empty slot unfolds the
// list; an occupied one folds it, shows its hero's stats and gets the remove button.
void SelectTeam::HeroClick(int slot) {
    sound::click();
    slotSelect_ = slot;
    showChosenHero(roster_.isEmpty(slot));
    if (roster_.isEmpty(slot)) return setShown(removeBt_, false);

    saved::lastHero.set(roster_.nameIn(slot));
    if (const DataHero* hero = roster_.GetHeroDetailByName(roster_.nameIn(slot))) SetHeroDetail(*hero);
    showAt(removeBt_, kSlotPlaces[slot]);
}

void SelectTeam::HeroChosenClick(int place) {
    sound::click();
    // Only tiles that hold a hero are shown, so entry() is not null for a tapped one.
    const DataHero& hero = *entry(place);
    saved::lastHero.set(hero.HeroName);
    setShown({selectHeroBt_, unlockHeroBt_}, false);
    enableEntries();
    // A locked hero offers only the way to the roster. It is not chosen: the stats and
    // heroChosenIndex_ stay as they were, though lastHero already names it.
    if (hero.isLocked()) return showAt(unlockHeroBt_, kEntryPlaces[place]);

    heroChosenIndex_ = place;
    entries_[place].button->setEnabled(false);
    SetHeroDetail(hero);
    showAt(selectHeroBt_, kEntryPlaces[place]);
}

void SelectTeam::SelectHeroClick() {
    sound::click();
    showChosenHero(false);
    // The index counts from the start of the current page. It still fits, because turning a page
    // hides this button until another entry is tapped.
    changeSlot(entry(heroChosenIndex_)->HeroName);
}

void SelectTeam::DropHeroClick() {
    sound::click();
    setShown(removeBt_, false);
    changeSlot(kEmptyTeamSlot);
}

void SelectTeam::changeSlot(std::string_view name) {
    // The name may point into a row of sortDataHero_, so it has to be stored before that list is
    // replaced.
    const bool stored = roster_.put(slotSelect_, name);
    sortDataHero_ = roster_.GetSortDataHero();
    // Redrawn from the roster even after a refusal, so the slots show what it holds.
    showSlots();
    if (!stored) tellRefused(*this, Refusal::Team);
}

// The arrow stays on the first page, until it is pressed there.
void SelectTeam::TapUpClick() {
    sound::select();
    if (page_ > 0)
        --page_;
    else
        setShown(tapUpBt_, false);
    ChangeChosenHeroBt();
}

void SelectTeam::TapDownClick() {
    sound::select();
    // Needs no upper limit here, as the arrow is shown only while a next page exists.
    ++page_;
    setShown(tapUpBt_, true);
    ChangeChosenHeroBt();
}

// Points cannot be spent on a hero that the player does not own.
void SelectTeam::CharacterClick() {
    if (roster_.isLocked(saved::lastHero.get())) return UnlockHeroClick();
    sound::click();
    openStatUpgrade(Origin::Team);
}

void SelectTeam::UnlockHeroClick() {
    sound::click();
    openRoster(Origin::Team);
}

void SelectTeam::CloseClick() {
    sound::back();
    openHome();
}

void SelectTeam::Fight() {
    sound::click();
    // The text of an objection becomes the title of the message and the player stays here. Without
    // one the map opens after 0.2 seconds.
    if (const std::optional<std::string> objection = roster_.objection()) {
        message_->show({.title = *objection, .onOk = [this] { okClick(); }});
    } else {
        beginModal(this);
        after(0.2f, openTeamMap);
    }
}

void SelectTeam::okClick() {
    sound::click();
    enableEntries();
}

}  // namespace qv
