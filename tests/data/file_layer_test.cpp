#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "data/write_errors.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSize = 4096;

std::optional<std::string> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs the statements on the database `file`, through the layer; false where one fails.
bool run(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    bool done = useFileLayer() &&
                sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    done = done && sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// A database of one row, whose pages are of kPageSize bytes.
void makeDatabase(const fs::path& file, const std::string& row = "kept") {
    EXPECT_TRUE(run(file, "PRAGMA page_size = 4096; CREATE TABLE kept(x); INSERT INTO kept VALUES ('" + row + "')"));
}

// Whether the statements succeed on the database `file`, run in a process of its own; nothing where that process has
// not ended after 10 s, as where it waits for ever on a FIFO.
std::optional<bool> runAlone(const fs::path& file, const std::string& statements) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(run(file, statements) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

void putBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

// A hot rollback journal of `pages` pages of kPageSize bytes that holds no page and names `superJournal`.
std::string journalNaming(const std::string& superJournal, std::uint32_t pages) {
    const std::string magic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    std::string bytes = magic;
    for (const std::uint32_t field : {0u, 0x5eed5eedu, pages, 512u, static_cast<std::uint32_t>(kPageSize)})
        putBigEndian(bytes, field);
    bytes.resize(512, '\0');
    putBigEndian(bytes, 0x40000000 / kPageSize + 1);
    bytes += superJournal;
    std::uint32_t sum = 0;
    for (const char c : superJournal)
        sum += static_cast<unsigned char>(c);
    putBigEndian(bytes, static_cast<std::uint32_t>(superJournal.size()));
    putBigEndian(bytes, sum);
    return bytes + magic;
}

std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        found.insert(entry.path());
    return found;
}

// A test's own folder, with the save in a folder of it.
class FileLayer : public testing::Test {
protected:
    FileLayer() { fs::create_directory(save); }
    ~FileLayer() override { fs::remove_all(folder); }

    static fs::path madeFolder() {
        std::string made = testing::TempDir() + "quorvane-layer-XXXXXX";
        EXPECT_NE(mkdtemp(made.data()), nullptr);
        return made;
    }

    const fs::path folder = madeFolder();
    const fs::path save = folder / "save";
    const fs::path db = save / "db.db";
    const fs::path journal = save / "db.db-journal";
};

// What a journal names as its super-journal is neither read nor deleted, and never waited on: the game makes no change
// of several databases at once, and a journal that names a file is no reason to touch it.
TEST_F(FileLayer, AFileThatAJournalNamesIsNeitherReadNorDeleted) {
    const struct {
        const char* what;
        fs::path named;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a file outside the save", folder / "letter",
         [](const fs::path& at) { write(at, "A letter of the player\n"); }},
        {"the save itself", db, [](const fs::path&) {}},
        {"a FIFO", folder / "pipe", [](const fs::path& at) { EXPECT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"another database", folder / "other.db", [](const fs::path& at) { makeDatabase(at, "another"); }},
    };
    for (const auto& [what, named, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(save);
        fs::create_directory(save);
        makeDatabase(db);
        make(named);
        write(journal, journalNaming(named, static_cast<std::uint32_t>(fs::file_size(db) / kPageSize)));
        const std::optional<std::string> before = fs::is_fifo(named) ? std::optional<std::string>() : bytesOf(named);
        std::set<fs::path> kept = filesIn(folder);
        kept.erase(journal);

        // Opened for writing and read, as a start does, which rolls back a hot journal beside it.
        EXPECT_EQ(runAlone(db, "SELECT * FROM kept"), true);
        EXPECT_EQ(filesIn(folder), kept);
        if (fs::is_fifo(named)) continue;
        EXPECT_TRUE(bytesOf(named) == before) << named << " is changed";
    }
}

// A -journal or -shm that is a link or a FIFO leads nowhere: no file is read through it as the save's own or written,
// and nothing waits on it. What SQLite answers then is the start's to tell.
TEST_F(FileLayer, AJournalOrSharedMemoryThatIsNoPlainFileLeadsNowhere) {
    const fs::path target = folder / "target";
    enum class Harm { LinkToJournal, LinkToFile, Fifo };
    const struct {
        const char* what;
        const char* companion;
        Harm harm;
    } cases[] = {
        {"a link to a hot journal that would roll the save back", "-journal", Harm::LinkToJournal},
        {"a link to a file that is no hot journal", "-journal", Harm::LinkToFile},
        {"a FIFO for a journal", "-journal", Harm::Fifo},
        {"a link for the shared memory of a save in WAL mode", "-shm", Harm::LinkToFile},
        {"a FIFO for the shared memory of a save in WAL mode", "-shm", Harm::Fifo},
    };
    for (const auto& [what, companion, harm] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(save);
        fs::create_directory(save);
        makeDatabase(db, "before");
        write(target, std::string("\0A file of the player\n", 22));
        if (harm == Harm::LinkToJournal) {
            // The journal of a change while it is not yet stored, as a kill would leave it.
            sqlite3* changing = nullptr;
            ASSERT_EQ(sqlite3_open_v2(db.c_str(), &changing, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(changing, "PRAGMA synchronous = OFF; BEGIN; UPDATE kept SET x = 'after'", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            write(target, bytesOf(journal).value_or(""));
            EXPECT_EQ(sqlite3_exec(changing, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(changing);
        }
        const std::string name = std::string("db.db") + companion;
        if (name == "db.db-shm") {
            EXPECT_TRUE(run(db, "PRAGMA journal_mode = WAL"));
        }
        const fs::path at = save / name;
        if (harm == Harm::Fifo) {
            ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
        } else {
            fs::create_symlink(target, at);
        }
        const std::optional<std::string> targetBefore = bytesOf(target);
        const std::optional<std::string> saveBefore = bytesOf(db);

        EXPECT_NE(runAlone(db, "SELECT * FROM kept; INSERT INTO kept VALUES ('more')"), std::nullopt);
        EXPECT_TRUE(bytesOf(target) == targetBefore) << "the target is written";
        EXPECT_TRUE(bytesOf(db) == saveBefore) << "the save is changed";
    }
}

// SQLite's file system, asked of a name that no open of the game named, finds nothing there and deletes nothing.
TEST_F(FileLayer, ANameThatTheGameDidNotOpenIsNotThereAndIsNotDeleted) {
    makeDatabase(db);
    write(journal, "A journal of no open database\n");
    write(folder / "letter", "A letter of the player\n");
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    ASSERT_NE(files, nullptr);
    for (const fs::path& name : {folder / "letter", db, journal}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> before = bytesOf(name);
        int there = -1;
        EXPECT_EQ(files->xAccess(files, name.c_str(), SQLITE_ACCESS_EXISTS, &there), SQLITE_OK);
        EXPECT_EQ(there, 0);
        EXPECT_NE(files->xDelete(files, name.c_str(), 0), SQLITE_OK);
        EXPECT_TRUE(bytesOf(name) == before) << name << " is changed";
    }
}

}  // namespace
}  // namespace qv
