// quorvane-playtest: plays the real game from scripts, with no display. See docs/testing.md.

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <iostream>

#include "app/screens.h"
#include "playtest/commands.h"

namespace qv::playtest {
namespace {

// The process's exit status. An unreadable script and wrong arguments also give 2.
enum ExitCode { kHeld = 0, kDidNotHold = 1, kCannotParse = 2 };

template <class Number>
bool parse(std::string_view text, Number& number) {
    // The whole text must be used up: "12" parses, while "12x", " 12" and "" do not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

bool parseSize(std::string_view text, Size& size) {
    const size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross == std::string_view::npos || !parse(text.substr(0, cross), width) ||
        !parse(text.substr(cross + 1), height))
        return false;
    // Written before the range check, so `size` may be changed even when the result is false.
    // "1334x750" gives 1334 by 750; "0x750" is stored and then refused.
    size = {static_cast<float>(width), static_cast<float>(height)};
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// The screens that a player stays on, one a line, in the table's order: the tests' scripts take their list from here.
void printScreens() {
    for (const ScreenEntry& screen : screens())
        if (!screen.movesOn) fmt::print("{}\n", screen.name);
}

bool parseArguments(const std::vector<std::string>& arguments, Options& options, std::vector<std::string>& scripts) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // A lone "-" does not start with two dashes, so it is kept as a script and later read from
        // standard input.
        if (!name.starts_with("--")) {
            scripts.push_back(name);
            continue;
        }
        // Steps on to the option's value; an option that comes last has none and fails.
        if (++i == arguments.size()) return false;
        if (name == "--data")
            options.dataDirectory = arguments[i];
        else if (!(name == "--size" && parseSize(arguments[i], options.frameSize)) &&
                 !(name == "--seed" && parse(arguments[i], options.seed)))
            return false;
    }
    return !scripts.empty();
}

ExitCode runScript(Rig& rig, const std::string& name, std::istream& script) {
    int number = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            ++number;
            runLine(rig, line);
            // Flushed after each line, so that a reader on a pipe has a line's output before the
            // next line runs.
            std::fflush(stdout);
        }
        return kHeld;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}:{}: {}\n", name, number, error.what());
        return dynamic_cast<const SyntaxError*>(&error) ? kCannotParse : kDidNotHold;
    }
}

ExitCode run(const std::vector<std::string>& arguments) {
    // Holds only when it is the sole argument, and is answered before a Rig is made.
    if (arguments == std::vector<std::string>{"--screens"}) {
        printScreens();
        return kHeld;
    }
    Options options;
    std::vector<std::string> scripts;
    if (!parseArguments(arguments, options, scripts)) {
        fmt::print(stderr,
                   "usage: quorvane-playtest [--data DIR] [--size WxH] [--seed N] SCRIPT...\n"
                   "       quorvane-playtest --screens\n");
        return kCannotParse;
    }
    // One Rig serves all the scripts, so each goes on from the state that the one before left.
    Rig rig(options);
    for (const std::string& name : scripts) {
        std::ifstream file(name);
        // For "-" the attempt to open a file of that name may fail, which is ignored. Other files
        // are checked only when their turn comes, after earlier scripts have run.
        if (name != "-" && !file) {
            fmt::print(stderr, "{}: cannot be read\n", name);
            return kCannotParse;
        }
        // The first script that does not hold ends the run, and the two calls after the loop are
        // then skipped.
        if (const ExitCode code = runScript(rig, name, name == "-" ? std::cin : file); code != kHeld) return code;
    }
    rig.shutDown();
    // Called after the shutdown, so a fault pending by then still counts. It is thrown outside
    // runScript and reaches main, which returns 1.
    rig.throwPendingFault();
    return kHeld;
}

}  // namespace
}  // namespace qv::playtest

int main(int argc, char** argv) {
    try {
        return qv::playtest::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-playtest: {}\n", error.what());
        return qv::playtest::kDidNotHold;
    }
}
