/*
 * Prints the state of the game as JSON, one object a line, for other programs to read. The dump
 * turns the shown nodes, in drawing order, into objects with boxes in design coordinates and
 * leaves out those with nothing of their own to show. The statistics combine step times, renderer
 * counts and process memory in a single object.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/scheduler.h"
#include "playtest/commands.h"
#include "playtest/inspect.h"

namespace qv::playtest {
namespace {

std::string jsonText(std::string_view text) {
    std::string json = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') json += '\\';
        json += static_cast<unsigned char>(character) < ' ' ? fmt::format("\\u{:04x}", int{character})
                                                            : std::string(1, character);
    }
    return json + '"';
}

// The leading fields of a node's object, or "" for one that shows nothing of its own.
std::string describe(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return R"("kind": "label", "text": )" + jsonText(label->text());
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node))
        return fmt::format(R"("kind": "progress", "picture": {}, "percentage": {:.1f})",
                           jsonText(bar->spriteFrame()->name), bar->percentage());
    const std::string_view picture = pictureOf(node);
    // "enabled" also takes the menu into account, so an enabled item in a disabled menu prints
    // false.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node))
        return fmt::format(R"("kind": "menu_item", "picture": {}, "enabled": {})", jsonText(picture), isLive(*item));
    return picture.empty() ? "" : R"("kind": "sprite", "picture": )" + jsonText(picture);
}

}  // namespace

long residentBytes() {
    long total = 0;
    long resident = 0;
    // The first field is read only to get to the second, the resident pages: 1000 pages of 4096
    // bytes give 4096000. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void dump(Rig& rig) {
    for (const Node* node : shownNodes()) {
        const std::string fields = describe(*node);
        if (fields.empty()) continue;
        const Rect box = node->screenBox();
        // Two opposite corners are converted, so the box prints as left, bottom, right, top.
        const Vec2 low = rig.toDesign({box.left, box.bottom});
        const Vec2 high = rig.toDesign({box.right, box.top});
        fmt::print("{{{}, \"box\": [{:.1f}, {:.1f}, {:.1f}, {:.1f}], \"opacity\": {}}}\n", fields, low.x, low.y, high.x,
                   high.y, node->opacity());
    }
}

void printStats(Rig& rig) {
    std::vector<float> times = rig.takeStepTimes();
    std::sort(times.begin(), times.end());
    const auto percentile = [&](size_t percent) {
        // An index into the sorted times, rounded down: of 200 times, 50 picks index 99, 99 picks
        // 197 and 100 the last. The test for empty comes first, as size() - 1 would wrap around.
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    // A frame is drawn first, so that the renderer's figures below are read after it.
    const Renderer& renderer = rig.drawFrame().renderer();
    fmt::print(
        R"({{"screen": {}, "frames": {}, "live_nodes": {}, "running_actions": {}, "texture_bytes": {}, )"
        R"("rss_bytes": {}, "draw_calls": {}, "update_us_p50": {:.1f}, "update_us_p99": {:.1f}, "update_us_max": {:.1f}}})"
        "\n",
        jsonText(screenName()), times.size(), Node::liveCount(), Scheduler::instance().runningActionCount(),
        renderer.textureBytes(), residentBytes(), renderer.drawCalls(), percentile(50), percentile(99),
        percentile(100));
}

}  // namespace qv::playtest
