// Makes every picture, font and sound of the game.
#include <fmt/core.h>

#include <exception>
#include <string>

#include "core/catalogue.h"
#include "fighters/contact.h"
#include "fighters/fighters.h"
#include "interface/interface.h"
#include "sound/sound.h"
#include "world/world.h"

namespace {

// Two marks a bad command line, apart from the 1 that a failed run returns.
int usage() {
    fmt::print(stderr,
               "Usage: quorvane-assets --out DIR [--only TEXT] [--replacements DIR] [--contact FILE]\n"
               "  --only TEXT         run only the jobs whose name contains TEXT\n"
               "  --replacements DIR  copy this folder's files over the generated ones\n"
               "  --contact FILE      make only FILE in DIR: every fighter id's idle frame and avatar on one sheet\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, only, replacements, contact;
    // Arguments go in pairs of option and value, hence the step of two. In `--out DIR --only`,
    // argc is 4 and i reaches 3, so the option without a value ends in usage(). An option given
    // twice keeps its last value.
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 == argc) return usage();
        if (option == "--out") {
            out = argv[i + 1];
        } else if (option == "--only") {
            only = argv[i + 1];
        } else if (option == "--contact") {
            contact = argv[i + 1];
        } else if (option == "--replacements") {
            replacements = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    try {
        // This path ends before the catalogue is built, so --only and --replacements have no
        // effect together with --contact.
        if (!contact.empty()) {
            qv::art::Output output(out);
            qv::art::figure::writeContactSheet(output, contact);
            return 0;
        }
        // The longest jobs come first, so that no core is left finishing one alone.
        qv::art::Catalogue catalogue;
        qv::art::addSound(catalogue);
        qv::art::addFighters(catalogue);
        qv::art::addWorld(catalogue);
        qv::art::addInterface(catalogue);

        qv::art::Output output(out);
        // A failed run returns before the copying, which has to come last because it lays its
        // files over the generated ones.
        if (!catalogue.run(output, only)) return 1;
        if (!replacements.empty()) output.replaceFrom(replacements);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
