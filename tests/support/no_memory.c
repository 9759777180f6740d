// Preloaded into a game that a test means to run where memory runs out under SQLite, as SQLite's own tests do: it puts
// an allocator of its own in the place of SQLite's (sqlite3_config(SQLITE_CONFIG_MALLOC)), which hands each
// allocation (a malloc or a realloc) on to SQLite's own and counts it, and fails number $NOMEM_AT alone (from 1). With
// $NOMEM_LOG set, the number of allocations is written there as the game ends, so that one run without $NOMEM_AT tells
// how many a journey makes. The game's library starts SQLite while it loads, before this library can: SQLite is shut
// down here and starts anew with this allocator at the game's first call of it, whose allocations count too.
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>

static sqlite3_mem_methods own;
static long failAt = -1;
static long made;
static const char* log;

// Whether the allocation that is asked now is the one to fail.
static int fails(void) {
    return __atomic_add_fetch(&made, 1, __ATOMIC_RELAXED) == failAt;
}

static void* allocate(int size) {
    return fails() ? NULL : own.xMalloc(size);
}

static void* reallocate(void* memory, int size) {
    return fails() ? NULL : own.xRealloc(memory, size);
}

__attribute__((constructor)) static void start(void) {
    if (getenv("NOMEM_AT")) failAt = atol(getenv("NOMEM_AT"));
    log = getenv("NOMEM_LOG");
    // SQLite fills in its own allocator as it starts.
    if (sqlite3_initialize() != SQLITE_OK) abort();
    sqlite3_shutdown();
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &own) != SQLITE_OK) abort();
    sqlite3_mem_methods counting = own;
    counting.xMalloc = allocate;
    counting.xRealloc = reallocate;
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &counting) != SQLITE_OK) abort();
}

__attribute__((destructor)) static void end(void) {
    FILE* file = log ? fopen(log, "w") : NULL;
    if (!file) return;
    fprintf(file, "%ld\n", __atomic_load_n(&made, __ATOMIC_RELAXED));
    fclose(file);
}
