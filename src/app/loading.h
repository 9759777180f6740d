// The first scene: it brings the save up to date and opens the home screen. Only a first start shows anything.
#pragma once

#include "engine/node.h"

namespace qv {

class Loading : public Layer {
public:
    static Scene* createScene() { return sceneWith<Loading>(); }
    bool init() override;

private:
    void runFirstStart();
    void loadDefaultSetting() const;
    static void loadDone();

    int dataVersion_ = 0;
};

}  // namespace qv
