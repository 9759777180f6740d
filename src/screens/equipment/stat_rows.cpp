/*
 * Builds five rows of labels once and afterwards only changes their texts, fonts and pictures.
 * Both show and preview write the figures and then pass through showChanges, which can also be
 * called alone to mark a change beside figures that stay. Each call writes all the rows, so
 * nothing of an earlier preview is left over.
 */
#include "screens/equipment/stat_rows.h"

#include "common/stat_texts.h"

namespace qv {
namespace {

constexpr Vec2 kCaptionScale{0.8f, 0.7f};
constexpr Vec2 kDifferenceScale{0.77f, 0.7f};
constexpr Vec2 kArrowScale{0.7f, 0.85f};

}  // namespace

// The rows must stand in the order of figuresOf and StatChanges, since all three are read with the
// same index.
StatRows::StatRows()
    : rows_{addStatRow(Stat::Power), addStatRow(Stat::Defence), addStatRow(Stat::Heath), addStatRow(Stat::Ki),
            addOverAllRow()} {}

StatRows::Row StatRows::addOverAllRow() {
    constexpr float kY = 340;
    addLabel(*this, font::kGold, "OverAll  ", {{-290, kY}, kCaptionScale}, kMiddleLeft);
    return {addLabel(*this, font::kGold, "", {{46, kY}, kCaptionScale}, kMiddleRight),
            addLabel(*this, font::kGreen, "", {{-142, kY}, kDifferenceScale}, kMiddleLeft),
            hidden(addSprite(*this, "Up.png", {{62, kY}, kArrowScale}))};
}

StatRows::Row StatRows::addStatRow(Stat stat) {
    // Rows lie 70 apart below OverAll: the stat of value 0 is at 280, that of value 1 at 210.
    const float y = 280 - 70 * static_cast<float>(stat);
    addSprite(*this, "BarStat.png", {{-70, y + 2}, {1.3f, 1.15f}})->setOpacity(200);
    addLabel(*this, font::kBlue, statCaption(stat), {{-290, y}, kCaptionScale}, kMiddleLeft);
    return {addLabel(*this, font::kBlue, "", {{46, y}, {0.7f, 0.7f}}, kMiddleRight),
            addLabel(*this, font::kGreen, "", {{-190, y}, kDifferenceScale}, kMiddleLeft),
            hidden(addSprite(*this, "Up.png", {{62, y + 2}, kArrowScale}))};
}

void StatRows::show(const DataHero& hero) {
    // Empty changes add 0 to each figure, hide the arrows and clear the differences.
    preview(hero, {});
}

void StatRows::preview(const DataHero& hero, const StatChanges& changes) {
    const auto figures = figuresOf(hero);
    for (int row = 0; row < kStatRowCount; ++row) {
        // A figure of 120 with Down 15 is shown as 105.
        const float figure = figures[row] + static_cast<float>(changes[row].signedAmount());
        rows_[row].figure->setText(wholeNumber(figure));
    }
    showChanges(changes);
}

void StatRows::showChanges(const StatChanges& changes) {
    for (int index = 0; index < kStatRowCount; ++index) {
        const Row& row = rows_[index];
        const auto [trend, amount] = changes[index];
        row.arrow->setVisible(trend != Trend::None);
        row.arrow->setPicture(trend == Trend::Down ? "Down.png" : "Up.png");
        row.difference->setFont(trend == Trend::Down ? font::kRed : font::kGreen);
        // A trend may come with amount 0 where the difference has no whole part: the arrow then
        // shows without a number.
        row.difference->setText(amount == 0 ? "" : std::to_string(amount));
    }
}

}  // namespace qv
