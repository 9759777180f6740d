// The first code that the engine runs: it brings up the view and the loading scene.
#pragma once

#include "engine/application.h"

namespace qv {

class GameApplication : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace qv
