#include "app/loading.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/start_refusal.h"
#include "common/fonts.h"
#include "common/layout.h"
#include "common/message_box.h"
#include "common/routes.h"
#include "data/data_version.h"
#include "data/save_check.h"
#include "data/saved.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/settings.h"

namespace qv {

bool Loading::init() {
    // So that reading the settings finds a value that says nothing of its key's type.
    settings::expectTypes(saved::keyTypes());
    // Nothing is changed, nor a damaged file set aside, before it is known that the settings can be read.
    if (refuseUnreadable(settings::unreadableFile())) return true;
    const SaveCheck check = checkSave();
    if (refuseUnreadable(check.unreadable)) return true;
    dataVersion_ = saved::dataVersion.get();
    // Damaged settings start every balance anew, which the player is told as a damaged db.db is, and so is a log that
    // was not the save's own, and a copy kept of settings whose other entries hold.
    if (check.damage != SaveDamage::None || !check.logKeptAs.empty() || settings::setAsideAs() ||
        settings::copiedAs()) {
        if (loadDefaultSetting()) tellDamage(check);
    } else if (dataVersion_ <= 0) {
        runFirstStart();
    } else if (loadDefaultSetting()) {
        runAction(act::after(1, loadDone));
    }
    return true;
}

// A file that cannot be read now is left as it is for a start that can read it: this one only says why, and stops.
bool Loading::refuseUnreadable(const std::optional<files::UnreadableFile>& file) {
    if (!file) return false;
    // At the first step: the launch pushes this scene once it is made, after any push made while it is made.
    runAction(act::call([reason = unreadableRefusal(*file)] { director().pushScene(refusalScene(reason)); }));
    return true;
}

void Loading::runFirstStart() {
    Label* label = addChild(Label::create(font::kGreen, "Loading..."), 0);
    label->setScale(layout::factors());
    label->setPosition(layout::at({-220, -180}));

    const auto blink = [label] {
        label->runAction(act::repeatForever(act::sequence({act::fadeOut(0.3f), act::fadeIn(0.2f)})));
    };
    runAction(act::sequence({act::after(1, blink), act::after(1, [this, blink] {
                                 if (!loadDefaultSetting()) return;
                                 blink();
                                 runAction(act::after(1, loadDone));
                             })}));
}

MessageBox* showStartMessage(Screen& screen, std::string title, std::string text, Callback onOk) {
    MessageBox::Options options = MessageBox::centred(0, 100, StaysLive::nothing());
    // A long path reads in smaller letters; the panel grows for its lines.
    options.titleScale = Vec2{0.7f, 0.7f};
    options.textScale = {0.55f, 0.55f};
    MessageBox* box = screen.add<MessageBox>(options);
    box->show({.title = std::move(title), .text = std::move(text), .onOk = std::move(onOk)});
    return box;
}

namespace {

// Where the damaged files that the start set aside are kept (db.db's, a log that was not its own, then settings.xml's),
// and what begins anew; or, where one could not be moved, that nothing can be saved.
std::string whereKept(const SaveCheck& check) {
    std::vector<std::string> kept;
    if (check.damage != SaveDamage::None) kept.push_back(check.keptAs);
    if (!check.logKeptAs.empty()) kept.push_back(check.logKeptAs);
    std::optional<std::string> settingsKept = settings::setAsideAs();
    if (settingsKept) kept.push_back(*settingsKept);
    std::optional<std::string> settingsCopied = settings::copiedAs();
    if (settingsCopied) kept.push_back(*settingsCopied);
    if (std::ranges::find(kept, "") != kept.end())
        return fmt::format("It Cannot Be Moved From {}\nAnd Nothing Can Be Saved There", files::writableDirectory());
    std::string where;
    for (const std::string& name : kept)
        where += fmt::format("It Is Kept As {}\n", name);
    if (check.damage != SaveDamage::None) return where + "A New Game Begins";
    if (settingsKept) return where + "Every Balance Starts Anew";
    return where + (settingsCopied ? "Every Setting That Could Be Read Is Kept" : "Your Game Goes On");
}

}  // namespace

// The new save is made before the message shows, so that whenever the game is left the two files agree.
void Loading::tellDamage(const SaveCheck& check) {
    const char* title =
        check.damage == SaveDamage::Unreadable ? "Your Save Cannot Be Read !!!" : "Your Save Is Damaged !!!";
    showStartMessage(*this, title, whereKept(check), [] {
        sound::click();
        loadDone();
    });
}

bool Loading::loadDefaultSetting() {
    return !refuseUnreadable(updateSave(dataVersion_));
}

void Loading::loadDone() {
    openHome();
}

}  // namespace qv
