/*
 * Builds a card from a button in the ladder's menu and four pieces laid over it, and refills these
 * same nodes whenever the page or the ladder changes. show sets the pictures and the text, while
 * park and slideIn move the nodes between the parking place and a column, at heights that both
 * share, so that a card slides level.
 */
#include "screens/arena/arena_tile.h"

#include <fmt/core.h>

#include "common/hero_pictures.h"

namespace qv {
namespace {

constexpr float kParkedX = 800;
constexpr float kStarY = 260;
constexpr float kAvatarY = 105;
constexpr float kButtonY = 12;
constexpr float kOverAllY = -14;
constexpr float kDropY = -226;
// One above the 10 that ArenaMap gives the menu of the cards, so that the pieces are drawn over
// their button.
constexpr int kAboveButton = 11;

// By star; a blank card has none.
constexpr const char* kCardPictures[] = {"MapBlack.png", "MapBlack.png", "MapRed.png",
                                         "MapBlue.png",  "MapBlue.png",  "MapPink.png"};
constexpr const char* kUnknownDrop = "RandomItem.png";

}  // namespace

ArenaTile::ArenaTile(Screen& screen, Menu* menu, Callback onTap)
    : button_(transparent(addButton(menu, kCardPictures[0], {}, std::move(onTap)))),
      star_(transparent(screen.addSprite("Rank0Sao.png", {.scale = {1, 1.038f}, .z = kAboveButton}))),
      avatar_(transparent(screen.addSprite(kUnknownAvatar, {.z = kAboveButton}))),
      overAll_(screen.addLabel(font::kGold, "", {.scale = {0.6f, 0.55f}, .z = kAboveButton})),
      drop_(transparent(screen.addSprite(kUnknownDrop, {.scale = {0.65f, 0.65f}, .z = kAboveButton}))) {
    park();
}

void ArenaTile::show(const DataArenaMap* opponent) const {
    // A rank outside the table counts as 0: with 7 stars the card gets MapBlack.png and
    // Rank0Sao.png, but keeps its face, OverAll and drop box.
    const int stars = opponent && rowAt(kCardPictures, opponent->MapsStar) ? opponent->MapsStar : 0;
    button_->setPicture(kCardPictures[stars]);
    star_->setPicture(fmt::format("Rank{}Sao.png", stars));
    avatar_->setPicture(opponent ? avatarPicture(opponent->MapsName) : kUnknownAvatar);
    overAll_->setText(opponent ? fmt::format("OverAll {}", opponent->MapsOverAll) : "OverAll ???");
    drop_->setPicture(opponent ? opponent->ItemsDrop : kUnknownDrop);
    setVisible(true);
    // A caller that wants the card to answer has to enable it after show, not before.
    setEnabled(false);
}

void ArenaTile::setVisible(bool visible) const {
    setShown({star_, avatar_, overAll_, drop_}, visible);
    button_->setVisible(visible);
}

void ArenaTile::park() const {
    placeAt(button_, {kParkedX, kButtonY});
    placeAt(star_, {kParkedX, kStarY});
    placeAt(avatar_, {kParkedX, kAvatarY});
    placeAt(overAll_, {kParkedX, kOverAllY});
    placeAt(drop_, {kParkedX, kDropY});
}

// onArrival hangs on the button alone. In slots 3 and 4 the button arrives after 0.2 s, so the
// OverAll and the drop box, which take 0.3 s, are still moving when it is called.
void ArenaTile::slideIn(int slot, Callback onArrival) const {
    constexpr float kSeconds = 0.3f;
    // The last two cards have the shortest way.
    const float cardSeconds = slot < 3 ? kSeconds : 0.2f;
    const auto slide = [slot](float seconds, float y) {
        return act::spawn({moveToPlace(seconds, {columnOf(slot), y}), act::fadeTo(seconds, 255)});
    };
    button_->runAction(act::sequence({slide(cardSeconds, kButtonY), act::call(std::move(onArrival))}));
    star_->runAction(slide(cardSeconds, kStarY));
    avatar_->runAction(slide(cardSeconds, kAvatarY));
    overAll_->runAction(slide(kSeconds, kOverAllY));
    drop_->runAction(slide(kSeconds, kDropY));
}

}  // namespace qv
