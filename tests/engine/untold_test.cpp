#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/untold.h"
#include "support/engine_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Untold = EngineTest;

void makeFile(const std::string& name) {
    std::ofstream(files::writablePath(name)) << "kept";
}

TEST_F(Untold, ARecordedFileIsToldUntilTheRecordIsCleared) {
    makeFile("db.db.damaged");
    makeFile("settings.xml.damaged");
    const untold::Entry save{"save", "db.db.damaged"};
    const untold::Entry settings{"settings", "settings.xml.damaged"};
    // Recorded before its file is set aside, by a start that then stopped: not told.
    const untold::Entry never{"save", "db.db.damaged2"};
    for (const untold::Entry& entry : {save, never, settings, save})
        EXPECT_TRUE(untold::record(entry));
    EXPECT_EQ(untold::entries(), (std::vector{save, settings}));
    EXPECT_TRUE(untold::clear());
    EXPECT_TRUE(untold::entries().empty());
    EXPECT_FALSE(fs::exists(files::writablePath(untold::kRecordFile)));
    EXPECT_TRUE(untold::clear());
}

// A record is read as the game writes it: a line that names a file outside the folder, or is no entry, tells nothing.
TEST_F(Untold, OnlyFilesOfTheFolderAreTold) {
    makeFile("db.db.damaged");
    const fs::path outside = fs::path(files::writableDirectory()) / "elsewhere";
    fs::create_directory(outside);
    std::ofstream(outside / "letter") << "the player's";
    std::ofstream(files::writablePath(untold::kRecordFile))
        << "save elsewhere/letter\nsave ../letter\nsave\n save\nsave  \nsave db.db.damaged";
    EXPECT_EQ(untold::entries(), (std::vector<untold::Entry>{{"save", "db.db.damaged"}}));
}

// A record that is no plain file, or a draft that a killed start left as a link, is replaced, never written through.
TEST_F(Untold, TheRecordIsWrittenAfreshWhateverLiesAtItsNames) {
    makeFile("db.db.damaged");
    const std::string target = files::writablePath("target");
    std::ofstream(target) << "untouched";
    fs::create_symlink(target, files::writablePath(untold::kRecordFile));
    fs::create_symlink(target, files::writablePath(std::string(untold::kRecordFile) + ".new"));
    EXPECT_TRUE(untold::record({"save", "db.db.damaged"}));
    EXPECT_EQ(untold::entries(), (std::vector<untold::Entry>{{"save", "db.db.damaged"}}));
    EXPECT_FALSE(fs::is_symlink(files::writablePath(untold::kRecordFile)));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
}

}  // namespace
}  // namespace qv
