#include "common/item_detail_panel.h"

#include <fmt/core.h>

#include <optional>

#include "common/stat_texts.h"

namespace qv {

ItemDetailPanel::ItemDetailPanel(Screen&, const Options& options)
    : picture_(addSprite(*this, options.placeholder, {{-494, 230}})),
      typeName_(addSprite(*this, "KiMeterText.png", {{-490, 0}})),
      rows_{addRow(Stat::Power, "+10", 98), addRow(Stat::Defence, options.secondValue, 54)} {}

ItemDetailPanel::Row ItemDetailPanel::addRow(Stat stat, std::string_view value, float y) {
    return {addLabel(*this, font::kGold, statCaption(stat), {{-600, y}, {0.7f, 0.7f}}, kMiddleLeft),
            addLabel(*this, font::kGold, value, {{-520, y}, {0.75f, 0.7f}}, kMiddleLeft)};
}

void ItemDetailPanel::show(const DataItem& item) {
    if (item.isPlaceholder()) return;
    picture_->setPicture(item.ItemImage);
    typeName_->setPicture(item.ItemType + "Text.png");
    // The stat's info holds a pointer to the item's member, so one lambda can read whichever stat
    // the type asks for.
    const auto fill = [&](const Row& row, std::optional<Stat> stat) {
        row.caption->setText(stat ? statCaption(*stat) : "");
        row.value->setText(fmt::format("+{}", stat ? wholePart(item.*statInfo(*stat).ofItem) : 0));
    };
    const ItemTypeInfo* type = findItemType(item.ItemType);
    if (!type) {
        // Of none of the six types: no stat is the type's.
        for (const Row& row : rows_)
            fill(row, std::nullopt);
        // type is null here and is read through below.
        return;
    }
    // In the order of a hero's stats, whichever is the type's first.
    fill(rows_[0], std::min(type->firstStat, type->secondStat));
    // min and max compare the enumerators of Stat, so reordering that enum would reorder the rows.
    fill(rows_[1], std::max(type->firstStat, type->secondStat));
}

}  // namespace qv
