// The number that rises from a fighter who was hit. Pooled like the effects: hidden and free while it runs no action.
#pragma once

#include "engine/label.h"

namespace qv {

class DamageNumber : public Label {
public:
    static DamageNumber* create() { return make<DamageNumber>(); }
    DamageNumber();

    // Starts again from `point`, also when it is still rising.
    void showWithValue(int value, Vec2 point);

private:
    ActionPtr rise_;
};

}  // namespace qv
