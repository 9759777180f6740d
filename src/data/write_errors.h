// What call of the file system is behind a failure of SQLite, and with what errno. SQLite does not always keep it:
// after a sync that fails while a transaction commits, sqlite3_system_errno() says 0, and a full disk looks like any
// failing one; where a journal cannot be created, SQLite tries to open it for reading instead and keeps the errno of
// that. Every file that SQLite opens goes through a thin layer over its own file system, registered as the default when
// the library is loaded, that keeps the errno of each write, sync, truncation and open that fails, and of a path that
// is longer than SQLite can hold.
// The layer lets SQLite open, test and delete only the files that the game names: the main databases that the game
// opens itself (db.db, the working copy that a start rolls back), and their -journal, -wal and -shm, which it opens
// only as the plain files that stand at their names, never through a link or waiting on a FIFO. Any other name, as
// the super-journal that a journal may name, cannot be opened or deleted and is not there.
#pragma once

#include <optional>

#include "engine/disk.h"

struct sqlite3;

namespace qv {

// The call that failed behind SQLite's answer `result` on `handle` (which may be null), and its errno; nothing where
// the answer is no failure of the disk (the file is busy, a statement is wrong). Memory that runs out (SQLITE_NOMEM)
// is a write that fails with ENOMEM: nothing can be stored while it lasts, and it is told as a save that cannot be
// written.
std::optional<disk::FailedCall> failedCallOf(sqlite3* handle, int result);

// Watches what SQLite's files meet from now on, on this thread, for committedUnsynced().
void watchCommit();
// Whether, since watchCommit(), the first failure that SQLite's files met was the sync of the folder after the deletion
// of a journal that nothing had read back, and nothing had failed before: the last step of a commit, which is in its
// file then, whatever SQLite answers after it. A rollback reads its journal back before it deletes it.
bool committedUnsynced();

// Makes the layer SQLite's default file system, where it is not yet. False where SQLite cannot start, as memory ran
// out: then no file of the save may be opened.
bool useFileLayer();

}  // namespace qv
