/*
 * Takes the settled team outcome once and shows it in two columns of slots. init() creates the
 * slots hidden, writes the outcome into them and starts the shared entrance, which ends in
 * ShowResultPanels().
 */
#include "screens/results/victory_team.h"

#include "common/advert_block.h"
#include "data/saved.h"

namespace qv {
namespace {

CurrencyBar::Options teamBar() {
    return {.frameX = -346,
            .frameScaleX = 1.25f,
            .counters = {{Currency::Gems, -620, -604},
                         {Currency::Honors, -460, -444},
                         {Currency::Points, -260, -244},
                         {Currency::TeamKeys, -120, -94}}};
}

}  // namespace

bool VictoryTeam::init() {
    const TeamOutcome outcome = takeTeamOutcome();
    // Only after the outcome is taken, since taking it may still have to read the two values
    // cleared here.
    clearOutcome();
    createFrame({.picture = teamTier(saved::lastTeamMap.get()).picture, .riseFrom = -180, .bar = teamBar()},
                outcome.before);
    CreateText();
    // Writes through the slot pointers, which are null until CreateText() has run.
    fillPanels(outcome);
    Effect(outcome.won, outcome.stars);
    addAdvertBlock(*this);
    tellUnsaved(outcome.stored, outcome.paid);
    return true;
}

void VictoryTeam::CreateText() {
    constexpr float kSlotY[kSlots] = {20, -150};
    for (int slot = 0; slot < kSlots; ++slot) {
        const float y = kSlotY[slot];
        shardIcons[slot] = hidden(addUnrevealed("Shard1.png", {460, y}));
        rewardIcons[slot] = hidden(addUnrevealed("HonorShop1.png", {-460, y}));
        rewardLabels[slot] = hidden(addUnrevealed(font::kGold, "", {-460, y + 46}));
    }
}

// Each takes the next free slot of its column.
void VictoryTeam::fillPanels(const TeamOutcome& outcome) {
    // Entries beyond the slots are ignored, and an empty list leaves its column hidden.
    for (int slot = 0; slot < std::min<int>(outcome.credits.size(), kSlots); ++slot) {
        const TeamOutcome::Credit& credit = outcome.credits[slot];
        // The panels start about 0.8 s into the entrance and take 0.4 s to grow, so the counter
        // swells just after its reward is fully visible.
        pulseCounter(credit.currency, 1.5f);
        rewardIcons[slot]->setPicture(credit.picture);
        rewardLabels[slot]->setFont(credit.currency == Currency::Honors ? font::kGold : font::kGreen);
        rewardLabels[slot]->setText(std::to_string(credit.amount));
        setShown({rewardIcons[slot], rewardLabels[slot]}, true);
    }
    for (int slot = 0; slot < std::min<int>(outcome.shards.size(), kSlots); ++slot) {
        shardIcons[slot]->setPicture(outcome.shards[slot] + ".png");
        shardIcons[slot]->setVisible(true);
    }
}

// Unused slots run the action too but stay invisible, because reveal() changes only size and
// opacity.
void VictoryTeam::ShowResultPanels(bool) {
    constexpr Vec2 kIconScale{0.85f, 0.85f};
    for (int slot = 0; slot < kSlots; ++slot) {
        shardIcons[slot]->runAction(reveal(kIconScale));
        rewardIcons[slot]->runAction(reveal(kIconScale));
        rewardLabels[slot]->runAction(reveal({1.05f, 0.9f}));
    }
}

}  // namespace qv
