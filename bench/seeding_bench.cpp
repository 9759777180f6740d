// The first start's seeding, beside the least that SQLite needs to store as many rows. The aim is at most five times
// that.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "data/database.h"
#include "engine/files.h"

namespace qv {
namespace {

constexpr int kFirstRunRows = 334;

// Times `store` on a database file that does not exist yet.
void onNewDatabase(benchmark::State& state, bool (*store)()) {
    std::string directory = std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX";
    if (!mkdtemp(directory.data())) return state.SkipWithError("no temporary directory");
    files::setWritableDirectory(directory);
    while (state.KeepRunning()) {
        if (!store()) state.SkipWithError("the rows were not stored");
        state.PauseTiming();
        std::filesystem::remove(files::writablePath(kDatabaseFile));
        state.ResumeTiming();
    }
    std::filesystem::remove_all(directory);
}

bool insertBareRows() {
    sqlite3* db = nullptr;
    sqlite3_open(files::writablePath(kDatabaseFile).c_str(), &db);
    sqlite3_exec(db, "BEGIN; CREATE TABLE Bare(ID integer primary key, Name text, Value int)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Bare(Name, Value) VALUES ('Zarbon', ?)", -1, &insert, nullptr);
    for (int row = 0; row < kFirstRunRows; ++row) {
        sqlite3_bind_int(insert, 1, row);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    const bool stored = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_total_changes(db) == kFirstRunRows;
    sqlite3_close(db);
    return stored;
}

BENCHMARK_CAPTURE(onNewDatabase, seeding, createMissingTables)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(onNewDatabase, bareInsert, insertBareRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
