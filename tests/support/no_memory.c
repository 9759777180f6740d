// Preloaded into a game that a test means to run where memory runs out under SQLite, as SQLite's own tests do: it puts
// an allocator of its own in the place of SQLite's (sqlite3_config(SQLITE_CONFIG_MALLOC)), which hands each
// allocation (a malloc or a realloc) on to SQLite's own and counts it, and fails number $NOMEM_AT alone (from 1), or
// each of the numbers of a list ($NOMEM_AT=N,M: allocation N, then allocation M). Preloaded with
// tests/support/file_faults.c, it fails allocation number $NOMEM_AFTER too, counted from the first call that that
// library fails on: an I/O error, then memory that runs out in what follows it. With $NOMEM_LOG set, the number of
// allocations is written there as the game ends, so that one run without $NOMEM_AT tells how many a journey makes;
// with $NOMEM_AFTER_LOG, the number made after that first failed call. The game's library starts SQLite while it
// loads, before this library can: SQLite is shut down here and starts anew with this allocator at the game's first
// call of it, whose allocations count too.
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>

static sqlite3_mem_methods own;
static long failAt[16];
static size_t failCount;
static long failAfter = -1;
static long made;
static long madeAfter;
static const char* log;
static const char* afterLog;

// How many calls tests/support/file_faults.c has failed, where it is loaded too.
extern long fileFaultsFailed __attribute__((weak));

// Whether the allocation that is asked now is one to fail.
static int fails(void) {
    const long number = __atomic_add_fetch(&made, 1, __ATOMIC_RELAXED);
    if (&fileFaultsFailed && __atomic_load_n(&fileFaultsFailed, __ATOMIC_RELAXED) > 0 &&
        __atomic_add_fetch(&madeAfter, 1, __ATOMIC_RELAXED) == failAfter)
        return 1;
    for (size_t at = 0; at < failCount; ++at)
        if (failAt[at] == number) return 1;
    return 0;
}

static void* allocate(int size) {
    return fails() ? NULL : own.xMalloc(size);
}

static void* reallocate(void* memory, int size) {
    return fails() ? NULL : own.xRealloc(memory, size);
}

__attribute__((constructor)) static void start(void) {
    for (char* list = getenv("NOMEM_AT"); list && *list && failCount < 16; list += *list == ',')
        failAt[failCount++] = strtol(list, &list, 10);
    if (getenv("NOMEM_AFTER")) failAfter = atol(getenv("NOMEM_AFTER"));
    log = getenv("NOMEM_LOG");
    afterLog = getenv("NOMEM_AFTER_LOG");
    // SQLite fills in its own allocator as it starts.
    if (sqlite3_initialize() != SQLITE_OK) abort();
    sqlite3_shutdown();
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &own) != SQLITE_OK) abort();
    sqlite3_mem_methods counting = own;
    counting.xMalloc = allocate;
    counting.xRealloc = reallocate;
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &counting) != SQLITE_OK) abort();
}

// Writes `count` to the file `path`, where it is set.
static void writeCount(const char* path, long count) {
    FILE* file = path ? fopen(path, "w") : NULL;
    if (!file) return;
    fprintf(file, "%ld\n", count);
    fclose(file);
}

__attribute__((destructor)) static void end(void) {
    writeCount(log, __atomic_load_n(&made, __ATOMIC_RELAXED));
    writeCount(afterLog, __atomic_load_n(&madeAfter, __ATOMIC_RELAXED));
}
