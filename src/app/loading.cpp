#include "app/loading.h"

#include "common/fonts.h"
#include "common/layout.h"
#include "common/routes.h"
#include "data/data_version.h"
#include "data/saved.h"
#include "engine/actions.h"
#include "engine/label.h"

namespace qv {

bool Loading::init() {
    dataVersion_ = saved::dataVersion.get();
    if (dataVersion_ <= 0) {
        runFirstStart();
    } else {
        loadDefaultSetting();
        runAction(act::after(1, loadDone));
    }
    return true;
}

void Loading::runFirstStart() {
    Label* label = addChild(Label::create(font::kGreen, "Loading..."), 0);
    label->setScale(layout::factors());
    label->setPosition(layout::at({-220, -180}));

    const auto blink = [label] {
        label->runAction(act::repeatForever(act::sequence({act::fadeOut(0.3f), act::fadeIn(0.2f)})));
    };
    runAction(act::sequence({act::after(1, blink), act::after(1, [this] { loadDefaultSetting(); }), act::call(blink),
                             act::after(1, loadDone)}));
}

void Loading::loadDefaultSetting() const {
    updateSave(dataVersion_);
}

void Loading::loadDone() {
    openHome();
}

}  // namespace qv
