/*
 * Takes the result picture from the saved legend's prize row.
 */
#include "screens/results/victory_legend.h"

#include "data/saved.h"

namespace qv {

std::string_view VictoryLegend::LoadData() {
    return legendPrize(saved::lastLegend.get()).picture;
}

}  // namespace qv
