// The bar across the equipment screen that tells of item sets. It blocks no touch, and the last call always holds.
#pragma once

#include <string>

#include "common/screen.h"
#include "common/text_bar.h"

namespace qv {

class SetMessage : public Node {
public:
    explicit SetMessage(Screen& screen);

    // Folds what is up, then shows the text and calls `onShown` while it unfolds.
    void open(std::string text, Callback onShown = {});
    // Counts as open without showing anything, so that the next close answers for a change that went untold.
    void openSilently() { open_ = true; }
    void close();
    bool isOpen() const { return open_; }

private:
    TextBar bar_;
    bool open_ = false;
};

}  // namespace qv
