// SQLite does not always keep the errno behind a write that fails: after a sync that fails while a transaction commits,
// sqlite3_system_errno() says 0, and a full disk looks like any failing one. Every file that SQLite opens goes through
// a thin layer over its own file system, registered as the default when the library is loaded, that keeps the errno of
// each write, sync or truncation that fails.
#pragma once

namespace qv {

// The errno behind the last write, sync or truncation of this thread that failed since the last call, or 0.
int takeWriteErrno();

}  // namespace qv
