// What the start does with a db.db, or settings, that are not as the game left them, beyond what a script can stage.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/loading.h"
#include "data/data_version.h"
#include "data/database.h"
#include "data/save_check.h"
#include "data/saved.h"
#include "data/wallet.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "engine/untold.h"
#include "screens/home/home.h"
#include "support/engine_test.h"
#include "support/full_disk_test.h"
#include "support/rows.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class SaveCheckTest : public EngineTest {
protected:
    SaveCheckTest() {
        updateSave(0);
        saved::guideStep.set(GuideStep::Finished);
    }

    static std::string path(std::string_view name = kDatabaseFile) { return files::writablePath(name); }

    static std::string contentOf(const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static void sql(const std::string& file, const char* statements) {
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        EXPECT_EQ(sqlite3_exec(handle, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    }

    // Runs `statements` on the database at `file`, calls `during` while the last of them is still open, and then
    // closes the connection, which rolls an open transaction back or copies a write-ahead log into the file.
    template <class During>
    static void whileOpen(const std::string& file, const char* statements, During during) {
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        EXPECT_EQ(sqlite3_exec(handle, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        during();
        sqlite3_close(handle);
    }

    // Leaves db.db as a kill in the middle of a change does: half written, with the journal that undoes it.
    static void killMidChange() {
        whileOpen(path(),
                  "PRAGMA cache_size = 1; BEGIN; UPDATE DataHero SET Win = 7; UPDATE DataSkill SET Dest = Dest || "
                  "Dest || Dest || Dest",
                  [] {
                      fs::copy_file(path(), path("killed"));
                      fs::copy_file(path("db.db-journal"), path("killed-journal"));
                  });
        ASSERT_NE(contentOf(path("killed")), contentOf(path()));
        fs::rename(path("killed"), path());
        fs::rename(path("killed-journal"), path("db.db-journal"));
    }

    // A rollback journal's header, padded to its sector of 512 bytes, for a file of `pages` pages of `pageSize` bytes
    // before its change; with `superJournal`, the record that names it, as SQLite ends the journal of a change of
    // several databases at once.
    static std::string journalHeader(uint32_t pages, uint32_t pageSize, const std::string& superJournal = {}) {
        const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
        const auto big = [](uint32_t value) {
            return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        };
        std::string journal = magic + big(0) + big(0x12345678) + big(pages) + big(512) + big(pageSize);
        journal.resize(512, '\0');
        if (!superJournal.empty())
            journal += big(0x40001) + superJournal + big(uint32_t(superJournal.size())) + big(7) + magic;
        return journal;
    }

    // Every file of the save folder and what it holds (a link: where it leads), but for the lock.
    static std::map<std::string, std::string> folder() {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(files::writableDirectory())) {
            const std::string name = entry.path().filename();
            if (name == files::kLockFile) continue;
            files[name] = entry.is_symlink()        ? "-> " + fs::read_symlink(entry.path()).string()
                          : entry.is_regular_file() ? contentOf(entry.path())
                                                    : "not a file";
        }
        return files;
    }

    // The files of the save folder that the start has set aside.
    static std::vector<std::string> setAside() {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(files::writableDirectory()))
            if (entry.path().filename().string().find(".damaged") != std::string::npos)
                names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    // Starts the game, and waits for the notice of what the start set aside.
    void start() {
        run(Loading::createScene());
        advance(2);
    }

    static bool showsHome() {
        const Scene* scene = director().runningScene();
        return !scene->children().empty() && dynamic_cast<Home*>(scene->children()[0].get());
    }
};

TEST_F(SaveCheckTest, TheGamesOwnTablesPassAndMissingOnesAreNoDamage) {
    EXPECT_EQ(inspectSave(path()).damage, SaveDamage::None);
    sql(path(), "DROP TABLE DataArenaMap; CREATE TABLE Other(x); CREATE VIEW Elsewhere AS SELECT 1");
    EXPECT_EQ(inspectSave(path()).damage, SaveDamage::None);
    EXPECT_TRUE(hasSaveTables());
    EXPECT_EQ(inspectSave(path("nothing.db")).damage, SaveDamage::None);
}

TEST_F(SaveCheckTest, EachDifferenceOfATableIsTold) {
    const struct {
        const char* change;
        const char* reason;
    } cases[] = {
        {"ALTER TABLE DataShard ADD COLUMN Shard5 int", "DataShard has a column Shard5 too many"},
        {"ALTER TABLE DataShard DROP COLUMN Shard4", "DataShard lacks its column Shard4"},
        {"ALTER TABLE DataShard RENAME COLUMN Shard1 TO First", "DataShard has First INT where Shard1 int belongs"},
        {"DROP TABLE DataShard; CREATE TABLE DataShard(Shard1 text, Shard2 int, Shard3 int, Shard4 int)",
         "DataShard has Shard1 TEXT where Shard1 int belongs"},
        {"DROP TABLE DataArenaMap; CREATE TABLE DataArenaMap(ID int, MapsName nvarchar(64), MapsStar int, MapsOverAll "
         "int, ItemsDrop nvarchar(64))",
         "DataArenaMap has ID INT where ID integer primary key autoincrement belongs"},
        {"DROP TABLE DataShard; CREATE VIEW DataShard AS SELECT 1 Shard1, 2 Shard2, 3 Shard3, 4 Shard4",
         "DataShard is a view, not a table"},
    };
    for (const auto& [change, reason] : cases) {
        SCOPED_TRACE(change);
        fs::copy_file(path(), path("copy.db"), fs::copy_options::overwrite_existing);
        sql(path("copy.db"), change);
        const SaveCheck check = inspectSave(path("copy.db"));
        EXPECT_EQ(check.damage, SaveDamage::OtherTables);
        EXPECT_EQ(check.reason, reason);
    }
}

// A kill in the middle of a change leaves a journal beside the file, which SQLite rolls back when it next opens it:
// that is a sound save.
TEST_F(SaveCheckTest, AJournalThatAKillLeftIsRolledBackAndTheSaveKept) {
    killMidChange();
    struct stat before {};
    ASSERT_EQ(stat(path().c_str(), &before), 0);

    run(Loading::createScene());
    advance(1.1);
    EXPECT_TRUE(showsHome());
    EXPECT_FALSE(fs::exists(path("db.db.damaged")));
    EXPECT_THAT(setAside(), testing::IsEmpty());
    // Rolled back on a copy, which took the place of the file in one rename, and no copy is left.
    struct stat after {};
    ASSERT_EQ(stat(path().c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_FALSE(fs::exists(path("db.db.rollback")));
    EXPECT_FALSE(fs::exists(path("db.db-journal")));
    EXPECT_EQ(rowsOf(Connection()->GetDataHero())[0].Win, 0);
}

// A journal of another database beside the save is rolled back on copies, which leaves a damaged file (where the two
// databases' pages mix) or a sound one that holds only the other's table: what is set aside is the save and the
// journal as they were, which SQLite rolls back as the start did wherever the two are opened.
TEST_F(SaveCheckTest, AJournalOfAnotherDatabaseIsKeptWithTheSaveAsTheyWere) {
    saved::dataVersion.set(3);
    fs::copy_file(path(), path("played.db"));
    const struct {
        const char* schema;
        const char* change;
    } others[] = {
        {"CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT "
         "INTO t SELECT randomblob(200) FROM n",
         "PRAGMA cache_size = 1; BEGIN; UPDATE t SET x = randomblob(300)"},
        {"CREATE TABLE Notes(id integer primary key, body text); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
         "1 "
         "FROM n WHERE i < 300) INSERT INTO Notes(body) SELECT printf('%.150c', 'z') FROM n",
         "PRAGMA cache_size = 2; BEGIN; UPDATE Notes SET body = body || body"},
    };
    for (const auto& [schema, change] : others) {
        SCOPED_TRACE(schema);
        for (const std::string& name : setAside())
            fs::remove(path(name));
        fs::remove(path("other.db"));
        fs::copy_file(path("played.db"), path(), fs::copy_options::overwrite_existing);
        const std::string save = contentOf(path());
        sql(path("other.db"), schema);
        whileOpen(path("other.db"), change, [] { fs::copy_file(path("other.db-journal"), path("db.db-journal")); });
        const std::string journal = contentOf(path("db.db-journal"));

        start();
        EXPECT_TRUE(showsText("Your Save Is Damaged !!!"));
        EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged") + "\nA New Game Begins"));
        EXPECT_THAT(setAside(), testing::ElementsAre("db.db.damaged", "db.db.damaged-journal"));
        EXPECT_TRUE(contentOf(path("db.db.damaged")) == save);
        EXPECT_TRUE(contentOf(path("db.db.damaged-journal")) == journal);
        EXPECT_FALSE(fs::exists(path("db.db-journal")));
        EXPECT_FALSE(fs::exists(path("db.db.rollback")));
        EXPECT_EQ(rowsOf(Connection()->GetDataHero()).size(), 16u);
        untold::clear();
    }
}

// The game changes one database at a time, and its journals hold pages of its save's size: a journal that names a
// super-journal, that is no plain file, or whose pages are of another size, is not the save's. It is set aside itself
// (a link as a link, never followed), and told, and the save is played as it is; no file that it names is opened or
// deleted. So is a journal beside an empty or a missing db.db, which holds the only copy of the pages that it keeps.
TEST_F(SaveCheckTest, AJournalThatIsNotTheSavesOwnIsSetAsideAndTheSavePlayedAsItIs) {
    saved::dataVersion.set(3);
    sql(path(), "UPDATE DataHero SET Win = 5 WHERE ID = 1");
    const std::string played = contentOf(path());
    char outsideName[] = "/tmp/quorvane-outside-XXXXXX";
    ASSERT_TRUE(mkdtemp(outsideName));
    const std::string outside = outsideName;
    const std::string letter = outside + "/letter";
    const std::string pipe = outside + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const uint32_t pages = uint32_t(played.size() / 4096);
    const auto journalFile = [](const std::string& bytes) {
        return [bytes] { std::ofstream(path("db.db-journal"), std::ios::binary) << bytes; };
    };
    const std::function<void()> none = [] {};
    const struct {
        const char* what;
        std::function<void()> journal;
        std::function<void()> save;  // What becomes of db.db.
    } cases[] = {
        {"a super-journal outside the folder", journalFile(journalHeader(pages, 4096, letter)), none},
        {"a super-journal that is the save", journalFile(journalHeader(pages, 4096, path())), none},
        {"a super-journal that is the settings", journalFile(journalHeader(pages, 4096, path("settings.xml"))), none},
        {"a super-journal that is a FIFO", journalFile(journalHeader(pages, 4096, pipe)), none},
        {"a link", [&] { fs::create_symlink(letter, path("db.db-journal")); }, none},
        {"a FIFO", [] { ASSERT_EQ(mkfifo(path("db.db-journal").c_str(), 0600), 0); }, none},
        {"a folder", [] { fs::create_directory(path("db.db-journal")); }, none},
        {"pages of another size", journalFile(journalHeader(pages, 1024) + std::string(1032, 'p')), none},
        {"beside an empty save", journalFile(journalHeader(pages, 4096) + std::string(4104, 'p')),
         [] { std::ofstream{path()}; }},
        {"beside no save", journalFile(journalHeader(pages, 4096) + std::string(4104, 'p')),
         [] { fs::remove(path()); }},
    };
    for (const auto& [what, journal, save] : cases) {
        SCOPED_TRACE(what);
        for (const std::string& name : setAside())
            fs::remove_all(path(name));
        untold::clear();
        const std::string settings = contentOf(path("settings.xml"));
        std::ofstream(letter, std::ios::binary) << journalHeader(pages, 4096);
        std::ofstream(path(), std::ios::binary) << played;
        journal();
        save();
        const std::map<std::string, std::string> before = folder();

        start();
        EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged-journal") + "\n"));
        EXPECT_EQ(contentOf(letter), journalHeader(pages, 4096));
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_FALSE(fs::exists(path("db.db-journal")));
        EXPECT_EQ(folder()["db.db.damaged-journal"], before.at("db.db-journal"));
        if (before.contains(kDatabaseFile) && !before.at(kDatabaseFile).empty()) {
            EXPECT_TRUE(showsText("Your Game Goes On"));
            EXPECT_TRUE(contentOf(path()) == played);
            EXPECT_EQ(contentOf(path("settings.xml")), settings);
            EXPECT_EQ(rowsOf(Connection()->GetDataHero())[0].Win, 5);
        } else {
            EXPECT_TRUE(showsText("A New Game Begins"));
        }
    }
    fs::remove_all(outside);
}

// A start that sets a damaged save aside records it before it moves it, and a start that stops before its notice
// leaves the record: the next one tells it.
TEST_F(SaveCheckTest, WhatAStartThatStoppedSetAsideIsToldByTheNext) {
    saved::dataVersion.set(3);
    std::ofstream(path(), std::ios::binary) << "no database";
    checkSave();

    start();
    EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
    EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged") + "\nA New Game Begins"));
    EXPECT_EQ(contentOf(path("db.db.damaged")), "no database");
}

// A start that is refused changes no file of the save: one whose journal cannot be rolled back on copies for want of
// room, and one whose write-ahead log is a folder, which it names.
TEST_F(SaveCheckTest, ARefusedStartLeavesEveryFileAsItWas) {
    saved::dataVersion.set(3);
    fs::copy_file(path(), path("played.db"));
    const struct {
        const char* what;
        std::function<void()> harm;
        std::string refusal;
    } cases[] = {
        {"no room to roll the journal back", [this] { killMidChange(); },
         path() + " cannot be written now (No space left on device)."},
        {"a folder for the log",
         [] {
             sql(path(), "PRAGMA journal_mode = WAL");
             fs::create_directory(path("db.db-wal"));
         },
         path("db.db-wal") + " cannot be read now"},
    };
    for (const auto& [what, harm, refusal] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(path("db.db-wal"));
        fs::remove(path("db.db-shm"));
        fs::remove(path("db.db-journal"));
        fs::copy_file(path("played.db"), path(), fs::copy_options::overwrite_existing);
        harm();
        const std::map<std::string, std::string> before = folder();
        {
            const FullDisk full(kDatabaseFile);
            run(Loading::createScene());
            advance(0.5);
        }
        EXPECT_TRUE(showsText("The Game Cannot Start !!!"));
        EXPECT_TRUE(showsText(refusal));
        EXPECT_TRUE(showsText("The save is kept as it is."));
        EXPECT_TRUE(folder() == before);
    }
}

// SQLite reads db.db through a write-ahead log beside it whenever there is one, and the game's save keeps none: the log
// of another database would hide the save, which the start would then make anew in the player's file, and one left
// from an older copy of the save would turn it back. It is set aside, with its index, before the save is read, and
// told; the save plays on as it is.
TEST_F(SaveCheckTest, AWriteAheadLogThatIsNotTheSavesOwnIsSetAsideAndTheSavePlayed) {
    saved::dataVersion.set(3);
    fs::copy_file(path(), path("older.db"));
    sql(path(), "UPDATE DataHero SET Win = 3 WHERE ID = 1");
    fs::copy_file(path(), path("played.db"));
    const struct {
        const char* of;
        const char* change;
    } logs[] = {
        {"other.db", "CREATE TABLE t(x); INSERT INTO t VALUES (randomblob(5000))"},
        {"older.db", "UPDATE DataHero SET Win = 9 WHERE ID = 1"},
    };
    for (const auto& [of, change] : logs) {
        SCOPED_TRACE(of);
        for (const std::string& name : setAside())
            fs::remove(path(name));
        fs::copy_file(path("played.db"), path(), fs::copy_options::overwrite_existing);
        const std::string statements =
            fmt::format("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; {}", change);
        std::string log;
        whileOpen(path(of), statements.c_str(), [&] {
            fs::copy_file(path(of) + "-wal", path("db.db-wal"));
            fs::copy_file(path(of) + "-shm", path("db.db-shm"));
            log = contentOf(path("db.db-wal"));
        });

        start();
        EXPECT_TRUE(showsText("Your Save Is Damaged !!!"));
        EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged-wal") + "\nYour Game Goes On"));
        EXPECT_THAT(setAside(), testing::ElementsAre("db.db.damaged-shm", "db.db.damaged-wal"));
        EXPECT_TRUE(contentOf(path("db.db.damaged-wal")) == log);
        EXPECT_EQ(rowsOf(Connection()->GetDataHero())[0].Win, 3);
    }
}

// Set aside beside a damaged db.db, a log that was not its own is kept apart from it, so that SQLite never reads the
// two together.
TEST_F(SaveCheckTest, ALogThatWasNotTheSavesOwnIsKeptApartFromTheDamagedSave) {
    saved::dataVersion.set(3);
    std::ofstream(path(), std::ios::binary) << "no database";
    std::ofstream(path("db.db-wal"), std::ios::binary) << "no log";

    start();
    EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
    EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged2") + "\nIt Is Kept As " + path("db.db.damaged-wal") +
                          "\nA New Game Begins"));
    EXPECT_EQ(contentOf(path("db.db.damaged2")), "no database");
    EXPECT_EQ(contentOf(path("db.db.damaged-wal")), "no log");
}

// Another program may have made the save keep a write-ahead log: its log is its own, with the last change in it. The
// save plays with that change, and where it is damaged, the log and its index are set aside with it.
TEST_F(SaveCheckTest, ASaveThatKeepsALogKeepsItAndASetAsideOneTakesItAlong) {
    saved::dataVersion.set(3);
    const std::string played = path("played.db");
    fs::copy_file(path(), played);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        fs::copy_file(played, path(), fs::copy_options::overwrite_existing);
        std::string log;
        whileOpen(path(),
                  "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE DataHero SET Win = 77 WHERE ID = 1",
                  [&] {
                      fs::copy_file(path(), path("stopped.db"));
                      fs::copy_file(path("db.db-wal"), path("stopped.db-wal"));
                      log = contentOf(path("db.db-wal"));
                  });
        fs::rename(path("stopped.db"), path());
        fs::rename(path("stopped.db-wal"), path("db.db-wal"));
        // The second page's count of cells becomes more than a page can hold.
        if (damaged)
            std::fstream(path(), std::ios::binary | std::ios::in | std::ios::out).seekp(4096 + 3).write("\xff\xff", 2);

        start();
        if (!damaged) {
            EXPECT_TRUE(showsHome());
            EXPECT_THAT(setAside(), testing::IsEmpty());
            EXPECT_EQ(rowsOf(Connection()->GetDataHero())[0].Win, 77);
            continue;
        }
        EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged") + "\nA New Game Begins"));
        EXPECT_THAT(setAside(), testing::ElementsAre("db.db.damaged", "db.db.damaged-shm", "db.db.damaged-wal"));
        EXPECT_TRUE(contentOf(path("db.db.damaged-wal")) == log);
    }
}

// What is checked is the file as the rollback leaves it, so that a journal hides no damage. The rollback is made on
// copies: the file and its journal stay as they are.
TEST_F(SaveCheckTest, ASaveWithAJournalToRollBackIsCheckedAfterTheRollback) {
    sql(path(), "ALTER TABLE DataShard ADD COLUMN Shard5 int");
    killMidChange();
    const std::string save = contentOf(path());
    const SaveCheck check = inspectSave(path());
    EXPECT_EQ(check.damage, SaveDamage::OtherTables);
    EXPECT_EQ(check.reason, "DataShard has a column Shard5 too many");
    EXPECT_TRUE(fs::exists(path("db.db-journal")));
    EXPECT_TRUE(contentOf(path()) == save);
    EXPECT_FALSE(fs::exists(path("db.db.rollback")));
}

TEST_F(SaveCheckTest, EveryDamagedFileIsKeptUnderItsOwnName) {
    saved::dataVersion.set(3);
    const std::string damaged[] = {"first rubbish", "second rubbish"};
    for (const std::string& rubbish : damaged) {
        std::ofstream(path(), std::ios::binary) << rubbish;
        run(Loading::createScene());
        advance(2);
        EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
        EXPECT_FALSE(showsHome());
        EXPECT_EQ(rowsOf(Connection()->GetDataHero()).size(), 16u);  // The new save is there before the ok.
    }
    EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged2") + "\nA New Game Begins"));
    EXPECT_EQ(contentOf(path("db.db.damaged")), damaged[0]);
    EXPECT_EQ(contentOf(path("db.db.damaged2")), damaged[1]);
}

// A link that leads round in a loop holds nothing, as one that leads nowhere: either file of the save so is set aside
// as damaged, and the start goes on with a new one.
TEST_F(SaveCheckTest, ALinkInALoopIsDamageOfEitherFile) {
    for (const char* name : {kDatabaseFile, "settings.xml"}) {
        fs::remove(path(name));
        fs::create_symlink(name, path(name));
    }
    settings::reload();
    run(Loading::createScene());
    advance(0.5);
    EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
    EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged")));
    EXPECT_TRUE(fs::is_symlink(path("db.db.damaged")));
    EXPECT_TRUE(fs::is_symlink(path("settings.xml.damaged")));
}

// Damaged settings start every balance anew, which the start tells as it tells a damaged db.db, and waits for the ok.
TEST_F(SaveCheckTest, DamagedSettingsAreToldAtTheStart) {
    saved::dataVersion.set(3);
    for (const bool damagedDatabase : {false, true}) {
        SCOPED_TRACE(damagedDatabase);
        for (const std::string& aside : {path("settings.xml.damaged"), path("db.db.damaged")})
            fs::remove(aside);
        std::ofstream(path("settings.xml"), std::ios::binary) << "not the settings";
        if (damagedDatabase) std::ofstream(path(), std::ios::binary) << "nor a database";
        settings::reload();
        run(Loading::createScene());
        advance(2);
        EXPECT_FALSE(showsHome());
        EXPECT_EQ(contentOf(path("settings.xml.damaged")), "not the settings");
        if (damagedDatabase) {
            EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
            EXPECT_TRUE(showsText("It Is Kept As " + path("db.db.damaged") + "\nIt Is Kept As " +
                                  path("settings.xml.damaged") + "\nA New Game Begins"));
        } else {
            EXPECT_TRUE(showsText("Your Save Is Damaged !!!"));
            EXPECT_TRUE(showsText("It Is Kept As " + path("settings.xml.damaged") + "\nEvery Balance Starts Anew"));
        }
    }
}

// Settings that give a key twice, or a value that says nothing of its key's type, keep every other entry, and a copy of
// the file as it was, byte for byte, which the start tells as it tells damaged settings. A balance written so reads 0.
TEST_F(SaveCheckTest, SettingsThatAreKeptAsACopyAreToldAtTheStart) {
    saved::dataVersion.set(3);
    Wallet::add(Currency::Honors, 77);
    const std::string played = contentOf(path("settings.xml"));
    const std::string gems = R"(<int key="kUserGems" value="150" />)";
    ASSERT_NE(played.find(gems), std::string::npos) << played;
    const struct {
        std::string entry;  // In place of the balance of gems.
        int balance;
    } cases[] = {
        {gems + R"(<int key="kUserGems" value="5" />)", 5},
        {R"(<text key="kUserGems" value="abc" />)", 0},
        {R"(<bool key="kUserGems" value="true" />)", 0},
    };
    for (const auto& [entry, balance] : cases) {
        SCOPED_TRACE(entry);
        fs::remove(path("settings.xml.damaged"));
        std::string content = played;
        content.replace(content.find(gems), gems.size(), entry);
        std::ofstream(path("settings.xml"), std::ios::binary) << content;
        settings::reload();
        run(Loading::createScene());
        advance(2);
        EXPECT_FALSE(showsHome());
        EXPECT_TRUE(showsText("Your Save Is Damaged !!!"));
        EXPECT_TRUE(
            showsText("It Is Kept As " + path("settings.xml.damaged") + "\nEvery Setting That Could Be Read Is Kept"));
        EXPECT_EQ(contentOf(path("settings.xml.damaged")), content);
        settings::reload();
        EXPECT_EQ(Wallet::balance(Currency::Gems), balance);
        EXPECT_EQ(Wallet::balance(Currency::Honors), 577);
        EXPECT_EQ(saved::dataVersion.get(), 3);
    }
}

// SQLite names a file by a path of 512 bytes at most, far fewer than the system: in a deeper folder the game could
// neither read nor write its save. The start refuses, and says why, as for any file that cannot be read now, whether
// the folder holds a save or none yet.
TEST_F(SaveCheckTest, AFolderTooDeepForTheDatabaseRefusesTheStart) {
    const std::string played = path();
    std::string deep = files::writableDirectory();
    while (deep.size() <= 512)
        deep += "/a-folder-deep-down";
    fs::create_directories(deep);
    for (const bool withSave : {true, false}) {
        SCOPED_TRACE(withSave);
        files::setWritableDirectory(deep);
        if (withSave) fs::copy_file(played, path());
        run(Loading::createScene());
        advance(0.5);
        EXPECT_TRUE(showsText("The Game Cannot Start !!!"));
        EXPECT_TRUE(showsText(path() + " cannot be read now (File name too long)."));
        fs::remove(path());
    }
}

// The settings refer to heroes, maps and opponents of a database that is gone: they start anew, all but what the
// player has earned or chosen, and no balance is below a new player's.
TEST_F(SaveCheckTest, ALostDatabaseBesidePlayedSettingsStartsTheProgressAnewAndKeepsTheWallet) {
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile);
        saved::dataVersion.set(3);
        Wallet::reset();
        EXPECT_TRUE(Wallet::spend(Currency::Gems, 51));
        Wallet::add(Currency::Honors, 40000);
        EXPECT_TRUE(Wallet::spend(Currency::TeamKeys, 1));
        saved::guideStep.set(GuideStep::Finished);
        saved::lastMap.set(40);
        saved::lastHero.set("Gohan");
        saved::winGame.set(true);
        saved::musicOff.set(true);
        saved::vote.set(0);
        saved::showAd.set(false);
        fs::remove(path());
        if (emptyFile) std::ofstream{path()};

        updateSave(3);
        EXPECT_THAT((std::vector{Wallet::balance(Currency::Gems), Wallet::balance(Currency::Honors),
                                 Wallet::balance(Currency::Points), Wallet::balance(Currency::TeamKeys),
                                 Wallet::balance(Currency::RaidTickets)}),
                    testing::ElementsAre(150, 40500, 10, 1, 3));
        EXPECT_EQ(saved::guideStep.get(), GuideStep::UnlockHero);
        EXPECT_EQ(saved::lastMap.get(), 1);
        EXPECT_EQ(saved::lastHero.get(), "Verud");
        EXPECT_FALSE(saved::winGame.get());
        EXPECT_TRUE(saved::musicOff.get());
        EXPECT_EQ(saved::vote.get(), 0);
        EXPECT_FALSE(saved::showAd.get());
        EXPECT_EQ(saved::dataVersion.get(), 3);
    }

    // Beside its own database the settings stay as they are.
    saved::lastMap.set(40);
    updateSave(3);
    EXPECT_EQ(saved::lastMap.get(), 40);
}

}  // namespace
}  // namespace qv
