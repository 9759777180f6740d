/*
 * Answers the engine's calls over the application's life: the launch makes sure of a view and
 * pushes the loading scene, and animation stops in the background until the game returns.
 */
#include "app/game_application.h"

#include "app/loading.h"
#include "common/full_disk_notice.h"
#include "engine/director.h"
#include "engine/files.h"

namespace qv {

std::optional<std::string_view> missingStartAsset() {
    for (const std::string_view name : kStartAssets)
        if (!files::assetExists(name)) return name;
    return std::nullopt;
}

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    // A view that exists already is kept. Where creating one fails, the launch ends before any
    // scene is pushed.
    if (!director().hasView() && !director().createView("Quorvane")) return false;
    watchForFullDisk();
    director().pushScene(Loading::createScene());
    return true;
}

void GameApplication::onBackground() {
    director().stopAnimation();
}

void GameApplication::onForeground() {
    director().startAnimation();
}

}  // namespace qv
