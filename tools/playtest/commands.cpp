/*
 * Runs playtest scripts against a Rig, one line at a time. `runLine` looks up the first word in
 * `kCommands` and hands the rest of the line to that command, which reads its own arguments.
 * Wrongly written lines throw SyntaxError, and a game that isn't in the state asked for throws
 * Mismatch. The rig, the settings and `fingerPlaces` carry state from one line to the next, so the
 * order of lines matters.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>

#include "battle/scene/game_scene.h"
#include "data/admob_helper.h"
#include "engine/calendar.h"
#include "engine/settings.h"
#include "playtest/auto_fighter.h"
#include "playtest/guide_follower.h"
#include "playtest/inspect.h"

namespace qv::playtest {
namespace {

// Apart from any finger that a script names, so that a tap can be made while those are down.
constexpr int kTapFinger = -1;

// Takes x and y as the last arguments of the line, so a command has to read anything else first,
// as `placeFinger` does with its finger.
Vec2 readPosition(Rig& rig, ScriptLine& line) {
    const auto x = static_cast<float>(line.number());
    const auto y = static_cast<float>(line.number());
    line.end();
    return rig.toScreen({x, y});
}

// The last argument, if there is one.
double readSeconds(ScriptLine& line, std::optional<double> otherwise = std::nullopt) {
    // Without `otherwise` the argument is required: `wait` has to name its seconds, while `until`
    // falls back on 10.
    const double seconds = otherwise && line.atEnd() ? *otherwise : line.seconds();
    line.end();
    return seconds;
}

// Looks before each step, so a screen that is already there costs no time. The check after the
// loop also accepts one that came with the very last step.
void waitForScreen(Rig& rig, const std::string& screen, double seconds) {
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0 && !isScreen(screen); --steps)
        rig.step();
    if (!isScreen(screen)) throw Mismatch(fmt::format("screen {} within {} s", screen, seconds), screenName());
}

void until(Rig& rig, ScriptLine& line) {
    const std::string screen = line.word();
    waitForScreen(rig, screen, readSeconds(line, 10));
}

void fresh(Rig& rig) {
    rig.start();
    waitForScreen(rig, "Home", 10);
    settings::setInt("kUserTutorial", 0);
    settings::setInt("kUserVote", 0);
    // Opens Home once more, so that it is entered with the two settings already cleared.
    openScreen(rig, "Home", 0);
}

void open(Rig& rig, ScriptLine& line) {
    const std::string screen = line.word();
    const std::string argument = line.atEnd() ? "false" : line.lastWord();
    // "true" becomes 1, "false" or no argument 0, and anything else is read as a whole number, so
    // "3" gives 3.
    openScreen(rig, screen, argument == "true" ? 1 : argument == "false" ? 0 : ScriptLine(argument).integer());
}

void press(Rig& rig, ScriptLine& line) {
    const std::string picture = line.word();
    const int place = line.atEnd() ? 1 : line.integer();
    line.end();
    if (place < 1) throw SyntaxError("buttons are counted from 1");
    const std::vector<MenuItem*> buttons = shownButtons(picture);
    // `std::ssize` is signed, like `place`, so the two compare without conversion to unsigned.
    // Together with the check for 1 above, this keeps the index `place - 1` within the list.
    if (std::ssize(buttons) < place)
        throw Mismatch(fmt::format("button {} number {}", picture, place),
                       fmt::format("{} of them on {}", buttons.size(), screenName()));
    rig.tap(buttons[place - 1]->screenBox().middle(), kTapFinger);
}

// Where each finger was last put. `up` names only the finger, so `liftFinger` takes the position
// from here, and `down` and `move` have to keep it current.
std::map<int, Vec2> fingerPlaces;

// The template argument chooses the report, so that `down` and `move` share this code and both
// record the place before the director hears of it.
template <void (Director::*report)(int, Vec2)>
void placeFinger(Rig& rig, ScriptLine& line) {
    const int finger = line.integer();
    fingerPlaces[finger] = readPosition(rig, line);
    (director().*report)(finger, fingerPlaces[finger]);
    rig.step();
}

void liftFinger(Rig& rig, ScriptLine& line) {
    const int finger = line.integer();
    line.end();
    director().fingerUp(finger, fingerPlaces[finger]);
    rig.step();
}

void back(Rig& rig) {
    director().keyReleased(Key::Back);
    rig.step();
}

void set(Rig&, ScriptLine& line) {
    const std::string type = line.word();
    const std::string key = line.word();
    if (type == "int")
        settings::setInt(key, line.integer());
    else if (type == "bool")
        settings::setBool(key, line.boolean());
    else if (type == "text")
        settings::setText(key, line.word());
    else
        throw SyntaxError("a setting is an int, a bool or a text");
    line.end();
}

void setDate(Rig&, ScriptLine& line) {
    Date date;
    char extra = 0;
    const int fields =
        std::sscanf(line.lastWord().c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &extra);
    // The `%c` is there to catch leftovers: a character after the day makes the count 4 instead of
    // 3, and the date is refused.
    if (fields != 3 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        throw SyntaxError("a date is YYYY-MM-DD");
    overrideDate(date);
}

void setActivityAnswer(Rig& rig, ScriptLine& line) {
    const std::string query = line.word();
    const bool answer = line.boolean();
    line.end();
    if (answer)
        rig.trueQueries.insert(query);
    else
        rig.trueQueries.erase(query);
}

void reward(Rig&, ScriptLine& line) {
    const std::string kind = line.word();
    const int amount = line.integer();
    line.end();
    // Comes after the whole line has been read and before the call, so that a faulty line pays out
    // nothing.
    if (kind != "banner" && kind != "video") throw SyntaxError("a reward is for a banner or a video");
    (kind == "banner" ? RewardClickBanner : RewardVideo)(amount);
}

// `autofight [S] [until PICTURE]`: with a picture, the fight stops as soon as it shows, and the battle goes on.
void autofight(Rig& rig, ScriptLine& line) {
    double seconds = 150;
    std::string word = line.atEnd() ? "" : line.word();
    // A first word other than `until` has to be the seconds, and the word after it is then
    // fetched. For `autofight 20 until X`, `word` goes from "20" to "until" and `picture` becomes
    // "X"; a bare `autofight` leaves both empty and keeps the 150 seconds.
    if (!word.empty() && word != "until") {
        seconds = ScriptLine(word).seconds();
        word = line.atEnd() ? "" : line.word();
    }
    if (!word.empty() && word != "until") throw SyntaxError("autofight takes seconds, then until PICTURE");
    const std::string picture = word.empty() ? "" : line.lastWord();
    if (!runningBattle()) throw Mismatch("a battle", screenName());
    // Without a picture the end of the battle is the goal. With one, a battle that ends before the
    // picture shows is a Mismatch.
    const auto done = [&] { return picture.empty() ? !runningBattle() : isPictureShown(picture); };
    // Its destructor lifts the finger, also when the Mismatch below is thrown, so no touch is left
    // down for the next command.
    AutoFighter player;
    // `runningBattle()` is tested again before each step, because a step can end the battle and
    // `play` dereferences the result.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0 && runningBattle() && !done(); --steps) {
        player.play(*runningBattle());
        rig.step();
    }
    if (!done())
        throw Mismatch(picture.empty() ? fmt::format("the battle to end within {} s", seconds)
                                       : fmt::format("picture {} within {} s", picture, seconds),
                       screenName());
}

void guide(Rig& rig) {
    constexpr int kMostTaps = 80;
    followGuide(rig, kMostTaps);
    if (isGuided()) throw Mismatch(fmt::format("the guide to end within {} taps", kMostTaps), screenName());
}

void allow(Rig& rig, ScriptLine& line) {
    if (line.lastWord() != "sql-errors") throw SyntaxError("only sql-errors can be allowed");
    rig.allowSqlErrors();
}

void forget(Rig& rig) {
    rig.sounds.clear();
    rig.calls.clear();
}

void shot(Rig& rig, ScriptLine& line) {
    const std::string file = line.lastWord();
    if (!rig.drawFrame().savePng(file)) throw Mismatch("a picture in " + file, "a file that cannot be written");
}

using Command = std::function<void(Rig&, ScriptLine&)>;

// Checks for the end of the line before running, so that a surplus argument stops the command
// before it has changed anything.
Command withoutArguments(std::function<void(Rig&)> run) {
    return [run = std::move(run)](Rig& rig, ScriptLine& line) {
        line.end();
        run(rig);
    };
}

// Commands that aren't wrapped in `withoutArguments` get the line just after their name and have
// to read the rest themselves.
const std::map<std::string, Command> kCommands = {
    {"start", withoutArguments(&Rig::start)},
    {"fresh", withoutArguments(fresh)},
    {"wait", [](Rig& rig, ScriptLine& line) { rig.advance(readSeconds(line)); }},
    {"until", until},
    {"open", open},
    {"tap", [](Rig& rig, ScriptLine& line) { rig.tap(readPosition(rig, line), kTapFinger); }},
    {"down", placeFinger<&Director::fingerDown>},
    {"move", placeFinger<&Director::fingerMoved>},
    {"up", liftFinger},
    {"press", press},
    {"back", withoutArguments(back)},
    {"background", withoutArguments([](Rig& rig) { rig.application().onBackground(); })},
    {"foreground", withoutArguments([](Rig& rig) { rig.application().onForeground(); })},
    {"set", set},
    {"sql", [](Rig& rig, ScriptLine& line) { rig.sql(line.lastWord()); }},
    {"date", setDate},
    {"activity", setActivityAnswer},
    {"reward", reward},
    {"monkey", [](Rig& rig, ScriptLine& line) { monkey(rig, readSeconds(line)); }},
    {"autofight", autofight},
    {"guide", withoutArguments(guide)},
    {"allow", allow},
    {"expect", expect},
    {"forget", withoutArguments(forget)},
    {"shot", shot},
    {"dump", withoutArguments(dump)},
    {"stats", withoutArguments(printStats)},
};

}  // namespace

void runLine(Rig& rig, std::string_view text) {
    ScriptLine line(text);
    // A line with nothing to read is skipped, along with the checks at the end.
    if (line.atEnd()) return;
    const std::string name = line.word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw SyntaxError(fmt::format("unknown command \"{}\"", name));
    command->second(rig, line);
    // Raised straight after the command, so that a fault which came up while it ran is reported
    // with this line and not a later one.
    rig.throwPendingFault();
    // No button that an open panel leaves dead may lie over its words, whatever the script looks at.
    if (const std::optional<std::string> covered = panelTextUnderAButton())
        throw Mismatch("no dead button over the text of an open panel", *covered);
}

}  // namespace qv::playtest
