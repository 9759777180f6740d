// The pop-up in which the next opponent is drawn.
#include "common/arena_prize.h"
#include "common/hero_pictures.h"
#include "common/roulette.h"
#include "common/save_notices.h"
#include "data/both_files.h"
#include "data/database.h"
#include "data/saved.h"
#include "screens/arena/arena_map.h"
#include "screens/arena/opponent_draw.h"

namespace qv {
namespace {

// The same faces every time; they say nothing about who is drawn.
ActionPtr spin() {
    std::vector<std::string> faces;
    for (const char* name :
         {"Zarbon", "Frieza", "DrGero", "Cell", "Android16", "Goku", "VegitoOzt1", "VegetaOzt1", "Paragus", "GokuOzt3",
          "PuiPui", "Dabura", "Gohan", "BrolyOzt2", "Ginyus", "EvilBuu", "SuperBuu", "Vegito"})
        faces.push_back(avatarPicture(name));
    return roulette(faces, 0.05f, 3);
}

}  // namespace

void ArenaMap::CreateEnemy() {
    constexpr int kZ = 300;
    constexpr Vec2 kAvatarPlace{0, 54};
    constexpr Vec2 kAvatarScale{1.3f, 1.3f};
    drawPanel_ = add<FoldingPanel>(
        {.place = {{0, 48}, {1, 1.7f}, kZ}, .seconds = 0.3f, .closeSeconds = 0.12f, .live = StaysLive::everything()});
    drawPanel_->addContent(addSprite("BgMessenger.png", {{0, 300}, {1, 0.8f}, kZ}));
    drawPanel_->addContent(addLabel(font::kGold, "Draw Your Enemy", {{-160, 302}, {0.7f, 0.65f}, kZ}, kMiddleLeft));
    drawPanel_->addContent(addSprite("BgSelectEnemy.png", {{0, 50}, kAvatarScale, kZ}));
    enemyAvatar_ = drawPanel_->addContent(addSprite(kUnknownAvatar, {kAvatarPlace, kAvatarScale, kZ}));
    // It lies under the pop-up, exactly where the avatar is.
    btEnemy_ = drawPanel_->addContent(
        addButton(menuButton_, kUnknownAvatar, {kAvatarPlace, kAvatarScale}, [this] { EnemyClick(); }));
}

void ArenaMap::ShowSelectEnemy() {
    EnableClick(false);
    enemyAvatar_->setPicture(kUnknownAvatar);
    drawPanel_->open();
}

// The opponent is drawn and stored at the tap, together with the end of the draw, so that leaving during the spin
// keeps both: first its row, then the two keys in one write once the row is durable. A kill between the two only offers
// one more draw. A draw is due once the newest opponent is beaten, so one whose opponent is not stored leaves nobody to
// fight here: the player is told, and the draw stays due for the next visit. With no name left nobody is drawn, and
// the draw just ends.
void ArenaMap::EnemyClick() {
    sound::effect("MixItem.mp3");
    setShown(btEnemy_, false);
    const bool nameLeft = !DataName(listArenaMap_).empty();
    const ReadCheck reads;
    const std::optional<DataArenaMap> drawn = nameLeft ? RandomArenaMap() : std::nullopt;
    if (!drawn && nameLeft) {
        drawPanel_->close();
        if (reads.failed())
            tellUnread(*this, "No Enemy Can Be Drawn", openHome);
        else
            tellRefused(*this, Refusal::Draw, openHome);
        return;
    }
    if (!nameLeft) saved::newEnemy.set(false);
    const std::string picture = drawn ? avatarPicture(drawn->MapsName) : kUnknownAvatar;
    enemyAvatar_->runAction(act::sequence({spin(), act::call([this, picture] { enemyAvatar_->setPicture(picture); }),
                                           act::after(1.5f, [this] { EndRandom(); })}));
}

// The new opponent with its ID, once stored, and the end of the draw after it (a change of both files). It is drawn
// from the heroes in the same transaction, so that heroes that cannot be read draw none. An opponent whose end of the
// draw cannot follow it stays, as a kill between the two would leave it.
std::optional<DataArenaMap> ArenaMap::RandomArenaMap() {
    std::optional<DataArenaMap> opponent;
    const BothStored stored = storeBoth(Half::rows([&](Database& db) {
                                            const Rows<DataHero> heroes = db.GetDataHero();
                                            if (!heroes) return false;
                                            opponent = drawOpponent(listArenaMap_, *heroes, saved::lastHero.get());
                                            if (!opponent || !db.InsertDataArenaMap(*opponent)) return false;
                                            opponent->ID = db.lastInsertedId();
                                            return true;
                                        }),
                                        Half::keys([&] {
                                            saved::newEnemy.set(false);
                                            saved::lastArenaMap.set(opponent->ID);
                                            return true;
                                        }));
    if (!gainStored(stored)) return std::nullopt;
    listArenaMap_.push_back(*opponent);
    return opponent;
}

int ArenaMap::CheckHaveStarMap(int star) const {
    return opponentsOfRank(listArenaMap_, star);
}

void ArenaMap::EndRandom() {
    drawPanel_->close();
    chooseNewest();
    saved::lastArenaMap.set(selectedMapId_);
    showOpponentButtons();
}

}  // namespace qv
