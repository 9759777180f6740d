// An item's picture, type and two stats, at the left of the equipment and item screens. The screen supplies the
// background; setVisible() shows or hides the whole of it.
#pragma once

#include <array>

#include "common/screen.h"
#include "data/items.h"

namespace qv {

class ItemDetailPanel : public Layer {
public:
    struct Options {
        std::string_view placeholder = "Armor1Sao.png";  // Until the first item is shown.
        std::string_view secondValue = "+10";            // Likewise.
    };

    ItemDetailPanel(Screen& screen, const Options& options);

    // Leaves the panel as it is for the placeholder row, which stands for no item at all. An item of none of the six
    // types shows its pictures, no captions and +0 twice.
    void show(const DataItem& item);

private:
    struct Row {
        Label* caption;
        Label* value;
    };

    Row addRow(Stat stat, std::string_view value, float y);

    Sprite* picture_;
    Sprite* typeName_;
    std::array<Row, 2> rows_;
};

}  // namespace qv
