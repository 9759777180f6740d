#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "common/folding_panel.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "playtest/commands.h"
#include "playtest/inspect.h"

namespace qv::playtest {
namespace {

// `wanted` is a text, a number or a range LOW..HIGH. A number may be off by `tolerance` times itself.
bool matches(const std::string& got, const std::string& wanted, double tolerance) {
    if (got == wanted) return true;
    const size_t dots = wanted.find("..");
    const std::optional<double> value = parseNumber(got);
    const std::optional<double> low = parseNumber(wanted.substr(0, dots));
    const std::optional<double> high = dots == std::string::npos ? low : parseNumber(wanted.substr(dots + 2));
    return value && low && high && *value >= *low - std::abs(*low) * tolerance &&
           *value <= *high + std::abs(*high) * tolerance;
}

// An absent key reads as the game would read it, so it equals each of 0, false and "".
void expectSetting(ScriptLine& line) {
    const std::string key = line.word();
    const std::string wanted = line.lastWord();
    const std::optional<std::string> stored = settings::describe(key);
    const bool holds =
        stored ? matches(*stored, wanted, 0) : wanted.empty() || wanted == "false" || matches("0", wanted, 0);
    if (!holds) throw Mismatch(fmt::format("{} = {}", key, wanted), stored.value_or("no such key"));
}

// The value that the game holds is the one that settings.xml holds: what is shown of it is stored. A key that the file
// does not hold (a new save whose first settings could not be written) holds anything.
void expectStored(ScriptLine& line) {
    const std::string key = line.lastWord();
    pugi::xml_document document;
    document.load_file(files::writablePath("settings.xml").c_str());
    const pugi::xml_node entry = document.child("settings").find_child_by_attribute("key", key.c_str());
    if (!entry) return;
    const std::string stored = entry.attribute("value").value();
    const std::string held = settings::describe(key).value_or("no such key");
    if (held != stored) throw Mismatch(fmt::format("{} = {} as in settings.xml", key, stored), held);
}

void expectSql(Rig& rig, ScriptLine& line) {
    const std::string query = line.word();
    const std::string wanted = line.lastWord();
    const std::optional<std::string> got = rig.sql(query);
    if (!got || !matches(*got, wanted, 1e-4))
        throw Mismatch(fmt::format("{} from \"{}\"", wanted, query), got.value_or("no row"));
}

using Names = std::set<std::string>;

Names shownTexts(Rig&) {
    Names texts;
    for (Node* node : shownNodes())
        if (const auto* label = dynamic_cast<Label*>(node)) texts.insert(label->text());
    return texts;
}

Names shownPictures(Rig&) {
    Names names;
    for (Node* node : shownNodes())
        names.emplace(pictureOf(*node));
    names.erase("");
    return names;
}

Names buttonPictures(Rig&) {
    Names names;
    for (MenuItem* button : shownButtons())
        names.insert(button->normalFrame()->name);
    return names;
}

// The labels and pictures over which a shown button drawn later lies: its texts, or else its pictures.
Names coveredByButtons(Rig&) {
    Names names;
    const std::vector<Node*> nodes = shownNodes();
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if (dynamic_cast<MenuItem*>(*node)) continue;
        const Rect box = (*node)->screenBox();
        const bool covered = std::any_of(std::next(node), nodes.end(), [&](const Node* later) {
            return dynamic_cast<const MenuItem*>(later) && overlaps(box, later->screenBox());
        });
        const auto* label = dynamic_cast<const Label*>(*node);
        if (covered) names.emplace(label ? std::string_view(label->text()) : pictureOf(**node));
    }
    names.erase("");
    return names;
}

// The shown buttons that nothing of an open panel is drawn over.
Names buttonsAbovePanels(Rig&) {
    std::set<const Node*> panelNodes;
    for (const FoldingPanel* panel : openPanels()) {
        panelNodes.insert(panel->sprite());
        panelNodes.insert(panel->contents().begin(), panel->contents().end());
    }
    Names names;
    const std::vector<Node*> nodes = shownNodes();
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        const auto* button = dynamic_cast<const MenuItem*>(*node);
        if (!button) continue;
        const Rect box = button->screenBox();
        if (std::none_of(std::next(node), nodes.end(), [&](const Node* later) {
                return panelNodes.contains(later) && overlaps(box, later->screenBox());
            }))
            names.insert(button->normalFrame()->name);
    }
    return names;
}

// What can be expected to be there, or with "no-" not to be.
const std::map<std::string, Names (*)(Rig&)> kPresences = {
    {"text", shownTexts},
    {"picture", shownPictures},
    {"button", buttonPictures},
    {"covered", coveredByButtons},
    {"above-panels", buttonsAbovePanels},
    {"sound", [](Rig& rig) { return rig.sounds; }},
    {"call", [](Rig& rig) { return rig.calls; }},
};

void expectPresence(Rig& rig, const std::string& what, ScriptLine& line) {
    const bool wanted = !what.starts_with("no-");
    const std::string kind = what.substr(wanted ? 0 : 3);
    const auto presence = kPresences.find(kind);
    if (presence == kPresences.end()) throw SyntaxError(fmt::format("\"{}\" cannot be expected", what));
    const std::string name = line.lastWord();
    const Names present = presence->second(rig);
    const bool found = std::any_of(present.begin(), present.end(), [&](const std::string& other) {
        return kind == "text" || kind == "covered" ? other.find(name) != std::string::npos : other == name;
    });
    if (found != wanted)
        throw Mismatch(fmt::format("{} \"{}\"", what, name),
                       fmt::format("[{}] on {}", fmt::join(present, " | "), screenName()));
}

}  // namespace

void expect(Rig& rig, ScriptLine& line) {
    const std::string what = line.word();
    if (what == "screen") {
        const std::string screen = line.lastWord();
        if (!isScreen(screen)) throw Mismatch("screen " + screen, screenName());
    } else if (what == "setting") {
        expectSetting(line);
    } else if (what == "stored") {
        expectStored(line);
    } else if (what == "sql") {
        expectSql(rig, line);
    } else if (what == "ended") {
        line.end();
        if (!director().hasEnded()) throw Mismatch("the game to have ended", screenName());
    } else {
        expectPresence(rig, what, line);
    }
}

}  // namespace qv::playtest
