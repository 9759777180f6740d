// Looks at "db.db" before the game first opens it. A file that cannot be read as a database, that fails SQLite's quick
// check, or whose tables are not those of schema.h is never written: it is set aside, with its journal, under a name
// that says so, and the game goes on with a new save. Tables that are missing are no damage: the start fills them in.
// Only what a second reading finds too is damage, and a file that cannot be read now (an error of the disk, no right
// to open it, a folder too deep for SQLite to name it) is none: it stays where it is, untouched, for a start that can
// read it. Where SQLite must first roll a journal back into it, the file and its journal are copied aside as they are,
// so that a journal that is not the save's own leaves the player's file kept whole. A write-ahead log beside a file
// that keeps none is not the save's, and is set aside before SQLite can read the file through it.
#pragma once

#include <optional>
#include <string>

#include "engine/files.h"

namespace qv {

enum class SaveDamage {
    None,
    Unreadable,   // No database: a directory, a link that leads nowhere or round in a loop, garbage, a cut-off
                  // file, a journal that is no file.
    Corrupt,      // SQLite's quick check finds faults.
    OtherTables,  // A column missing, added or moved, of another type, or a view in place of a table.
};

struct SaveCheck {
    SaveDamage damage = SaveDamage::None;
    std::string reason;  // For the log: what was found.
    std::string keptAs;  // Where the damaged file now is; empty if it could not be moved, and is left where it was.
    // Where the file and its journal were copied, as they were, before the journal was rolled back into the file: kept
    // only where the file is damaged, since it is then they, not what the rollback made, that are set aside.
    std::string copiedBeforeRollback;
    // Where a write-ahead log that was not the save's own now is, with its index beside it; empty where there was none.
    std::string logKeptAs;
    // Set, with no damage, where the save cannot be read now. It is then left as it is, and the game cannot start.
    std::optional<files::UnreadableFile> unreadable;
};

// Only looks: the file at `path` and its journal are not changed, but for the rollback of a journal that a kill left.
// Before that rollback they are copied; the copies are deleted again unless the file is then found damaged.
SaveCheck inspectSave(const std::string& path);

// Inspects the save's "db.db" and sets a damaged one aside, as "db.db.damaged" (or "db.db.damaged2", ...) beside it,
// with its journal, its write-ahead log and the log's index under the matching names ("db.db.damaged-journal", ...).
// A write-ahead log that is not the save's own is set aside first, under such a name; where it cannot be moved, the
// save cannot be read now.
SaveCheck checkSave();

// Whether "db.db" holds any of the game's tables. False for a missing or empty file: a new save.
bool hasSaveTables();
// Whether it lacks any of them, as far as it can be read: a file, or a list of its tables, that cannot be read now, as
// where a full disk keeps a journal from being rolled back, lacks none.
bool lacksSaveTables();

}  // namespace qv
