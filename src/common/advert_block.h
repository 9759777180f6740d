// The bottom banner and the pulsing label that invites a click on it, as every menu screen has them.
#pragma once

#include <optional>

#include "engine/label.h"

namespace qv {

struct AdvertOptions {
    bool waitsForGuide = false;  // No banner until the first-run guide is finished.
    std::optional<int> clicks;   // The day's count, if not the stored one.
};

// Neither appears with adverts switched off or after more than 40 clicks in a day. Returns the label, or null.
Label* addAdvertBlock(Node& screen, const AdvertOptions& options = {});
// If a banner is showing.
void hideBottomBanner();

}  // namespace qv
