/*
 * Joins a text bar to a folding panel, making the bar first because the panel, as the base, is
 * built before `bar_` exists.
 */
#include "common/warning_bar.h"

namespace qv {

WarningBar::WarningBar(Screen& screen, const Options& options)
    : WarningBar(
          screen, options,
          TextBar(screen,
                  {.place = {options.at, {1, 1}, options.z}, .textZ = options.z, .textScale = options.textScale})) {}

// `bar` is a temporary of the public constructor; `bar_` copies its two pointers.
WarningBar::WarningBar(Screen& screen, const Options& options, const TextBar& bar)
    : FoldingPanel(screen, {.place = {options.at, {1, 1}, options.z}, .live = options.live}, bar.bar()), bar_(bar) {
    addContent(bar_.label());
}

}  // namespace qv
