// Looks at "db.db" before the game first opens it. A file that cannot be read as a database, that fails SQLite's quick
// check, or whose tables are not those of schema.h is never written: it is set aside, with its journal, under a name
// that says so, and the game goes on with a new save. Tables that are missing are no damage: the start fills them in.
// Only what a second reading finds too is damage, and a file that cannot be read now (an error of the disk, no right
// to open it, a folder too deep for SQLite to name it) is none: it stays where it is, untouched, for a start that can
// read it. A journal, log or index beside it that is not its own is set aside before SQLite can read the file through
// it. The save's own journal is rolled back on copies, in a folder of the game's own beside the save, and only a
// result that is the game's sound save takes the place of "db.db". Every file set aside is recorded (engine/untold.h)
// before it is moved, so that a start that stops before its notice leaves it for the next one to tell.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace qv {

enum class SaveDamage {
    None,
    Unreadable,   // No database: a directory, a link that leads nowhere or round in a loop, garbage, a cut-off file.
    Corrupt,      // SQLite's quick check finds faults.
    OtherTables,  // A column missing, added or moved, of another type, a view in place of a table, or a table that
                  // the rollback of its journal takes away.
};

// The words that the record of set-aside files (engine/untold.h) keeps for what the save check sets aside.
namespace untoldKind {
inline constexpr const char* kSaveUnreadable = "save-unreadable";
inline constexpr const char* kSaveDamaged = "save-damaged";
// A journal, log, index or link beside db.db that was not the save's own: the save plays on.
inline constexpr const char* kBeside = "beside";
}  // namespace untoldKind

struct SaveCheck {
    SaveDamage damage = SaveDamage::None;
    std::string reason;  // For the log: what was found.
    std::string keptAs;  // Where the damaged file now is; empty if it could not be moved, and is left where it was.
    // Set, with no damage, where the save cannot be read now, or cannot be written now as the rollback of its journal
    // needs. It is then left as it is, and the game cannot start.
    std::optional<files::UnreadableFile> unreadable;
    std::optional<files::UnreadableFile> unwritable;
    // The files of the save that this start set aside, from where to where: a start refused after it has moved them
    // says so. A group that cannot be set aside whole is put back where it can be.
    std::vector<std::pair<std::string, std::string>> moved;
};

// Only looks: the file at `path` and any journal beside it are not changed. A journal to roll back is rolled back on
// copies of the two in the folder "<path>.rollback", which is removed again.
SaveCheck inspectSave(const std::string& path);

// Checks the save's "db.db", sets aside what is not the save's own beside it, rolls its own journal back on copies, and
// sets a damaged one aside as "db.db.damaged" (or "db.db.damaged2", ...) beside it, with its journal, its write-ahead
// log and the log's index under the matching names ("db.db.damaged-journal", ...). Nothing is changed where the start
// is refused, but for what a refusal says that it moved.
SaveCheck checkSave();

// Whether "db.db" holds any of the game's tables. False for a missing or empty file: a new save.
bool hasSaveTables();
// Whether it lacks any of them, as far as it can be read: a file, or a list of its tables, that cannot be read now
// lacks none.
bool lacksSaveTables();

}  // namespace qv
