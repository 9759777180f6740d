// "Cost :", an amount and the honor icon, which follows the end of the amount.
#pragma once

#include "common/screen.h"

namespace qv {

class CostRow : public Layer {
public:
    struct Options {
        float y = 0;
    };

    CostRow(Screen& screen, const Options& options);

    void setAmount(std::string_view amount);

private:
    Label* amount_;
    Sprite* icon_;
};

}  // namespace qv
