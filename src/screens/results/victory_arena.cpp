#include "screens/results/victory_arena.h"

#include "common/chapters.h"

namespace qv {
namespace {

constexpr int kHighestRank = 5;
// How often a box that is due looks again whether a message is still open.
constexpr float kWaitStep = 0.1f;

ActionPtr spin() {
    return roulette(
        {"Armor2Sao.png", "Boot1Sao.png", "Earring2Sao.png", "Scouter3Sao.png", "KiMeter2Sao.png", "Glove4Sao.png",
         "Armor5Sao.png", "Boot2Sao.png", "Armor2Sao.png", "KiMeter1Sao.png", "Glove3Sao.png", "Boot5Sao.png",
         "Earring5Sao.png", "Armor1Sao.png", "Scouter1Sao.png", "KiMeter3Sao.png", "Armor3Sao.png", "Glove2Sao.png"},
        0.05f, 2);
}

}  // namespace

// The opponent as it was read with the result: a ladder read again here could fail, or no longer be the one fought.
std::string_view VictoryArena::LoadData() {
    const int rank = outcome.opponent.MapsStar;
    return kChapters[rank >= 1 && rank <= kHighestRank ? rank - 1 : 0].picture;
}

void VictoryArena::showItem() {
    itemOwed = true;
    btClose->setEnabled(false);
    showDrop(outcome.opponent.ItemsDrop);
    itemBox = add<RandomItemBox>({.onTap = [this] { RandomItemClick(); },
                                  .captionX = -160,
                                  .captionAnchor = kMiddleLeft,
                                  .live = StaysLive::everything(),
                                  .menuZ = 100});
    after(1.6f, [this] { ShowItemRandom(); });
}

void VictoryArena::onBackKey() {
    if (!itemOwed) DuelResult::onBackKey();
}

// A message of the save (a reward that was not paid, a full disk) is never covered: the box, which would hide its
// words, opens once no message is open. The item is stored all the same, so it is still handed out then.
void VictoryArena::ShowItemRandom() {
    if (isModal()) {
        after(kWaitStep, [this] { ShowItemRandom(); });
        return;
    }
    itemBox->show(outcome.opponent.ItemsDrop);
}

void VictoryArena::RandomItemClick() {
    sound::click();
    const auto takeOut = [this] { return takeItemOut(); };
    itemBox->reveal(spin(), takeOut, [this] { btClose->setEnabled(true); });
}

// The item was stored with the result; the box only shows it.
std::string VictoryArena::takeItemOut() {
    itemOwed = false;
    return outcome.item.ItemImage;
}

}  // namespace qv
