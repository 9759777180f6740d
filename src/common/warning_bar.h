// A warning on the text bar: a FoldingPanel whose picture is a folded TextBar and whose content is the bar's text.
// Like any panel, opening or closing stops what it was doing, and while it is open it leaves live what its screen says.
#pragma once

#include "common/folding_panel.h"
#include "common/text_bar.h"

namespace qv {

class WarningBar : public FoldingPanel {
public:
    struct Options {
        Vec2 at;  // Of the bar and its text.
        int z = 300;
        Vec2 textScale{0.8f, 0.75f};
        StaysLive live;
    };

    WarningBar(Screen& screen, const Options& options);

    // Shown with the open bar; its text is the caller's.
    Label* label() const { return bar_.label(); }

private:
    WarningBar(Screen& screen, const Options& options, const TextBar& bar);

    TextBar bar_;
};

}  // namespace qv
