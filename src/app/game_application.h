// The first code that the engine runs: it brings up the view and the loading scene.
#pragma once

#include <optional>
#include <string_view>

#include "engine/application.h"

namespace qv {

// What the loading and home screens cannot do without, the message of a damaged save among it. A host looks for them
// before it opens a window, so that a folder with few of the assets stops with a clear error and not a black screen.
inline constexpr std::string_view kStartAssets[] = {
    "fonts/GoldFont.fnt", "fonts/GoldFont.png", "fonts/GreenFont.fnt", "fonts/GreenFont.png",
    "BgSceen.png",        "BarMenuTop.png",     "BgMessage.png",       "warning.png",
    "okBt.png",           "cancelBt.png",       "CharacterBt.png",     "MapBt.png",
};
// The first of them that is not there.
std::optional<std::string_view> missingStartAsset();

class GameApplication : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace qv
