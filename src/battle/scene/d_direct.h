// The router: a short-lived scene between a battle and the screen before or after it.
#pragma once

#include "common/routes.h"
#include "engine/node.h"

namespace qv {

class DDirect : public Scene {
public:
    static DDirect* createScene(Passage passage) { return make<DDirect>(passage); }
    explicit DDirect(Passage passage);

private:
    void showLoading();
};

}  // namespace qv
