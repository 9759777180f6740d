// The key-value store, kept in "settings.xml" in the writable directory.
//
// Every write replaces the file in one step, so a kill never leaves it torn. Reading the file never changes it: what is
// done about damage that a reading finds waits until the first call of setAsideAs() or copiedAs(), or the first write,
// whichever comes first, so that a start that is refused leaves the file as it is. A
// file that cannot be read is then set aside under another name, and the store starts empty; one that cannot be set
// aside is never written over. So is a file that the game may not open or the disk fails to read now, which is no
// damage and is not set aside. Each file set aside, or copy kept, is recorded for the player to be told of
// (engine/untold.h) before it is made; one that cannot be recorded is not made, and the file is then never written
// over either. The store makes its files afresh, its draft and its copies, never through a link or into a FIFO found
// at their names.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/disk.h"
#include "engine/files.h"

namespace qv::settings {

// The type that a key is read as.
enum class Type { Int, Bool, Text };
// Gives the type that the game reads each of its keys as, so that the file is checked for them as it is read (or at
// once, where it has been read): an entry that says nothing of its key's type, as a balance written as a text that is
// no number or as a bool does, then counts as damage in part found by the reading, as a key given twice does.
void expectTypes(std::map<std::string, Type, std::less<>> types);

// An absent key reads as 0, false or "". One written as another type is read for what it says where its text holds a
// value of the type asked for; otherwise the file counts as damaged in part, and the key reads as 0, false or "" from
// then on. So does a value that does not read as the type that it is written as (a number that is no number, or past
// the range of an int), and one that holds a reference that the game never writes (an entity, or a character that XML
// forbids, as &#0;). A file that gives a key twice is damaged in part too, and the last entry holds; so is one that
// holds anything else that the game never writes (a DTD, a comment, a second root, whose entries are read after those
// of the first, an entry that is none of the game's, which is left out). Whatever the damage, every other entry holds,
// a copy of the file as it was read is kept, and the file is written anew without what only the copy holds.
int getInt(std::string_view key);
bool getBool(std::string_view key);
std::string getText(std::string_view key);
int keyCount();
// The kinds under which the store records, for the player to be told of (engine/untold.h), a file that it sets aside
// and a copy that it keeps.
inline constexpr const char* kUntoldSetAside = "settings-aside";
inline constexpr const char* kUntoldCopy = "settings-copy";
// Where the file is there but cannot be read now: the store is then empty, and writes do not reach the file.
std::optional<files::UnreadableFile> unreadableFile();
// Where the file was damaged when it was read, and the store starts empty: the name that it is kept as, or "" where it
// could not be moved (or its move recorded), and is then never written over. The first call sets it aside, or makes
// the copy below, where a write has not yet done so.
std::optional<std::string> setAsideAs();
// Where the file held damage that leaves the rest of it readable, and a copy of it as it was read is kept: the name of
// the copy, or "" where none could be made (or recorded), and the file is then never written over. The first call
// makes the copy and writes the file anew, or sets a damaged file aside, where a write has not yet done so.
std::optional<std::string> copiedAs();
// The value as it is written in the file, whatever its type.
std::optional<std::string> describe(std::string_view key);

// False if the file could not be written: that is logged, and the value holds in memory until a later write succeeds.
bool setInt(std::string_view key, int value);
bool setBool(std::string_view key, bool value);
bool setText(std::string_view key, std::string_view value);

// How a write of the file ended.
using disk::Written;

// While one exists writes are only collected; they reach the file together when the outermost one ends.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Ends this one now, and says how what was collected reached the file. Inside another batch it counts as durable,
    // as for a single write, since the outer one writes it. Where it is not written, every key that the batch changed
    // is back in memory as the file holds it, so that nothing is shown as stored that is not. A batch that just ends
    // keeps its changes in memory until a later write succeeds, as a single write does.
    [[nodiscard]] Written finish();
    // The same, true where it was written, durably or not.
    [[nodiscard]] bool commit() { return finish() != Written::Not; }
    // Once an outermost batch is written, takes it back: writes every key that it changed as it was before it (a key
    // that was absent, absent again) in one write, which ends as it says.
    [[nodiscard]] Written writeBack();

private:
    struct Kept;
    Written end(bool undoIfUnsaved);

    bool open_ = true;
    std::unique_ptr<Kept> kept_;  // What the keys held before the batch, once it has ended.
};

// Whether a batch is open, in which a write must not be taken for one that reached the file.
bool batchOpen();

// Forgets what is in memory: the next use reads the file again.
void reload();

}  // namespace qv::settings
