#include "screens/results/victory_legend.h"

#include "data/saved.h"

namespace qv {

std::string_view VictoryLegend::LoadData() {
    prize = legendPrize(saved::lastLegend.get());
    return prize.picture;
}

void VictoryLegend::ChangeData(bool won, int stars) {
    grant(won, legendReward(won, stars, prize.level), prize.level);
}

}  // namespace qv
