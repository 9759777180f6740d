#include "app/loading.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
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
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/untold.h"

namespace qv {

bool Loading::init() {
    // So that reading the settings finds a value that says nothing of its key's type.
    settings::expectTypes(saved::keyTypes());
    // Nothing is changed, nor a damaged file set aside, before it is known that the settings can be read.
    if (refuseUnreadable(settings::unreadableFile())) return true;
    const SaveCheck check = checkSave();
    if (check.unreadable || check.unwritable) {
        refuse(unreadableRefusal(check.unwritable ? *check.unwritable : *check.unreadable, check.unwritable.has_value(),
                                 check.moved));
        return true;
    }
    dataVersion_ = saved::dataVersion.get();
    // What this start and any that stopped before its notice set aside is told, as is damage that starts every balance
    // anew, or a copy kept of settings whose other entries hold.
    if (const std::optional<Notice> notice = noticeOf(check)) {
        if (loadDefaultSetting()) tellDamage(*notice);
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
    refuse(unreadableRefusal(*file));
    return true;
}

void Loading::refuse(std::string reason) {
    // At the first step: the launch pushes this scene once it is made, after any push made while it is made.
    runAction(act::call([reason = std::move(reason)] { director().pushScene(refusalScene(reason)); }));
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

// How serious each kind of set-aside file is, the most serious first, with the line that ends a notice in which it is
// the most serious.
struct Kind {
    const char* name;
    const char* ending;
};
constexpr Kind kKinds[] = {
    {untoldKind::kSaveUnreadable, "A New Game Begins"},
    {untoldKind::kSaveDamaged, "A New Game Begins"},
    {settings::kUntoldSetAside, "Every Balance Starts Anew"},
    {settings::kUntoldCopy, "Every Setting That Could Be Read Is Kept"},
    {untoldKind::kBeside, "Your Game Goes On"},
};

// The rank of `kind` in kKinds; one of another word counts as a file beside the save.
std::ptrdiff_t rankOf(std::string_view kind) {
    const auto found = std::ranges::find_if(kKinds, [&](const Kind& each) { return kind == each.name; });
    return found == std::end(kKinds) ? std::size(kKinds) - 1 : found - std::begin(kKinds);
}

}  // namespace

// What the record holds of files set aside and not yet told (this start's and those of any start that stopped before
// its notice), with the settings that this start set aside or copied; nothing where there is none.
std::optional<Loading::Notice> Loading::noticeOf(const SaveCheck& check) {
    Notice notice;
    bool unmoved = check.damage != SaveDamage::None && check.keptAs.empty();
    // Asked first, since that is when the settings set a damaged file aside or keep their copy, and record it.
    for (const std::optional<std::string>& kept : {settings::setAsideAs(), settings::copiedAs()})
        unmoved = unmoved || (kept && kept->empty());
    std::vector<untold::Entry> entries = untold::entries();
    if (entries.empty() && !unmoved) return std::nullopt;
    std::ranges::stable_sort(entries, {}, [](const untold::Entry& entry) { return rankOf(entry.kind); });
    const std::string worst = entries.empty() ? untoldKind::kSaveDamaged : entries[0].kind;
    notice.title = worst == untoldKind::kSaveUnreadable ? "Your Save Cannot Be Read !!!" : "Your Save Is Damaged !!!";
    if (unmoved) {
        notice.text =
            fmt::format("It Cannot Be Moved From {}\nAnd Nothing Can Be Saved There", files::writableDirectory());
        return notice;
    }
    for (const untold::Entry& entry : entries)
        notice.text += fmt::format("It Is Kept As {}\n", files::writablePath(entry.name));
    notice.text += kKinds[rankOf(worst)].ending;
    return notice;
}

// The new save is made before the message shows, so that whenever the game is left the two files agree. Once the
// player has seen it, the record of what it tells is cleared.
void Loading::tellDamage(const Notice& notice) {
    showStartMessage(*this, notice.title, notice.text, [] {
        if (!untold::clear()) logError("The record of the files set aside cannot be cleared: {}", std::strerror(errno));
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
