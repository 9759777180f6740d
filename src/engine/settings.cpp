#include "engine/settings.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/disk.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/untold.h"

namespace qv::settings {
namespace {

using Value = std::variant<int, bool, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The element that holds a value of the type.
template <class T>
constexpr const char* kTypeName = std::is_same_v<T, int>    ? "int"
                                  : std::is_same_v<T, bool> ? "bool"
                                                            : "text";
// By the index of the type in a Value, which is that of its Type too.
constexpr const char* kTypeNames[] = {kTypeName<int>, kTypeName<bool>, kTypeName<std::string>};

// What a file that was read needs before it may be written: damaged, it is to be set aside; damaged in part, a copy of
// it as it was read is to be kept. Reading it never changes it: that is done by the first call that asks where it is
// kept, or the first write, whichever comes first.
enum class Repair { None, SetAside, KeepCopy };

struct Store {
    Values values;
    bool unsaved = false;
    // An unreadable file that could not be set aside is still the only copy of what it holds.
    bool mayOverwrite = true;
    std::optional<files::UnreadableFile> unreadable;  // Where the file cannot be read now.
    Repair due = Repair::None;                        // What the file needs and has not been given yet.
    std::optional<std::string> setAsideAs;            // Where it was damaged when it was read.
    std::optional<std::string> copiedAs;              // Where a copy of it as it was read is kept.
    std::string asRead;                               // The bytes of the file as it was read, for that copy.
    std::set<std::string, std::less<>> unread;        // Keys whose value in the file could not be read.
};

std::optional<Store> loaded;
// The type that the game reads each of its keys as, where it has said.
std::map<std::string, Type, std::less<>> expected;
// Writes what is loaded, if anything has changed since it was last written, and says how the write ended: durably
// where there is nothing to write, or where a batch is open, which writes it when it ends.
Written save();
int openBatches = 0;
// What the outermost open batch has changed, as it was before; a key that was absent then has no value.
std::map<std::string, std::optional<Value>, std::less<>> beforeBatch;

std::string path() {
    return files::writablePath("settings.xml");
}

std::string toText(const Value& value) {
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

// Whether XML can hold the text as it is: UTF-8 with no control character but tab, line feed and carriage return.
bool isXmlText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte >> 6) != 0x2) return false;
            code = (code << 6) | (byte & 0x3F);
        }
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool isControl = code < 0x20 && code != '\t' && code != '\n' && code != '\r';
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < kShortest[length] || isControl || isSurrogate || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

// Other texts are kept as the hexadecimal digits of their bytes, in the attribute "bytes" in place of "value".
std::string toHex(std::string_view text) {
    std::string digits;
    for (const char byte : text)
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string text;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(digits.data() + at, digits.data() + at + 2, byte, 16);
        if (error != std::errc{} || end != digits.data() + at + 2) return std::nullopt;
        text += static_cast<char>(byte);
    }
    return text;
}

// The written text of an entry of the element `type`; nothing where it is not one.
std::optional<Value> readText(std::string_view type, std::string_view text) {
    if (type == "text") return std::string(text);
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (type == "int" && error == std::errc{} && end == text.data() + text.size()) return number;
    return std::nullopt;
}

// The value that a key reads as where the file says nothing of its type, by the index of the type in a Value.
const Value kEmpty[] = {0, false, std::string()};

// Whether XML lets a file hold the character, as it stands or as a reference to it.
bool isXmlCharacter(std::uint32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

void appendUtf8(std::string& text, std::uint32_t code) {
    const auto add = [&](std::uint32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | (code >> 6));
        add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | (code >> 12));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | (code >> 18));
        add(0x80 | ((code >> 12) & 0x3F));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    }
}

// The text of an attribute, whose references the file is read without and which are read here: those that the game
// writes, to one of XML's five named characters or by number to a character that XML allows. Nothing where it holds
// any other, an entity of a DTD or a character that XML forbids (which a reader would cut the text at), since the text
// would then be read as something that the file does not say.
std::optional<std::string> readReferences(std::string_view written) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string text;
    for (std::size_t at = 0; at < written.size();) {
        if (written[at] != '&') {
            text += written[at++];
            continue;
        }
        const std::size_t end = written.find(';', at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view name = written.substr(at + 1, end - at - 1);
        at = end + 1;
        if (const auto* named = std::ranges::find(kNamed, name, &std::pair<std::string_view, char>::first);
            named != std::end(kNamed)) {
            text += named->second;
            continue;
        }
        const bool isHex = name.starts_with("#x");
        const std::string_view digits = name.substr(isHex ? 2 : 1);
        std::uint32_t code = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
        if (!name.starts_with('#') || digits.empty() || error != std::errc{} || stop != digits.data() + digits.size() ||
            !isXmlCharacter(code))
            return std::nullopt;
        appendUtf8(text, code);
    }
    return text;
}

// What a reading of the file finds.
struct Reading {
    Values values;
    // It is no settings file (nor any file: a link that leads round in a loop), and is to be set aside whole.
    bool damaged = false;
    // It holds what the game never writes: a DTD, a comment, a second root, an entry that is not one of the game's or
    // whose key cannot be read (which is left out), an attribute or a text that the game does not write. The entries
    // are read without it, and a copy of the file is kept, since a file written anew leaves it out.
    bool foreign = false;
    // Keys that it gives more than once. A file that says two things of a key is damaged too, but the last entry of
    // each holds, as the game has always read it.
    std::set<std::string> repeated;
    // Keys whose last entry gives a value that cannot be read as its element's type (a number that is no number, or
    // past the range of one), or that holds a reference that the game never writes: each reads as 0, false or "".
    std::set<std::string, std::less<>> unread;
    std::optional<std::string> error;  // What the system said where the file is there but cannot be read now.
    std::string bytes;                 // What was read of it.
};

// The element of each type, by the index of the type in a Value.
std::optional<int> typeIndex(std::string_view element) {
    for (int index = 0; index < std::ssize(kTypeNames); ++index)
        if (element == kTypeNames[index]) return index;
    return std::nullopt;
}

// Reads an entry as the game writes it: an element int, bool or text, with its key in the attribute key (or, as the
// hexadecimal digits of its bytes, keyBytes) and its value in value (or, for a text, bytes), and nothing else.
void readEntry(pugi::xml_node entry, Reading& into) {
    const std::string_view element = entry.name();
    const std::optional<int> type = typeIndex(element);
    std::optional<std::string> key;
    std::optional<Value> value;
    int keys = 0;
    int values = 0;
    for (const pugi::xml_attribute attribute : entry.attributes()) {
        const std::string_view name = attribute.name();
        const std::optional<std::string> text = readReferences(attribute.value());
        if (name == "key" || name == "keyBytes") {
            ++keys;
            key = text && name == "keyBytes" ? fromHex(*text) : text;
        } else if (name == "value" || (name == "bytes" && element == "text")) {
            ++values;
            const std::optional<std::string> bytes = text && name == "bytes" ? fromHex(*text) : std::nullopt;
            value = bytes                     ? std::optional<Value>(*bytes)
                    : text && name == "value" ? readText(element, *text)
                                              : std::nullopt;
        } else {
            into.foreign = true;
        }
    }
    if (entry.first_child() || !type) into.foreign = true;
    // The game gives every entry one key, and says one thing of it.
    if (keys != 1 || !key) {
        into.foreign = true;
        return;
    }
    if (values != 1 || !value) {
        const auto expectedType = expected.find(*key);
        // Of the type that the game reads it as, else of its element's, else a text.
        value = kEmpty[expectedType != expected.end() ? static_cast<int>(expectedType->second)
                                                      : type.value_or(static_cast<int>(Type::Text))];
        into.unread.insert(*key);
    } else {
        into.unread.erase(*key);
    }
    if (const auto [at, isNew] = into.values.insert_or_assign(*key, *value); !isNew) into.repeated.insert(*key);
}

Reading readFile() {
    Reading reading;
    auto content = files::readPlainFile(path());
    if (const files::FileError* failed = std::get_if<files::FileError>(&content)) {
        // A missing file, or a link that leads nowhere, is a new store.
        if (failed->error == std::errc::no_such_file_or_directory) return reading;
        if (failed->failure() == disk::Failure::Damage)
            reading.damaged = true;
        else
            reading.error = failed->error.message();
        return reading;
    }
    const std::string* bytes = std::get_if<std::string>(&content);
    // Every node that is in the file, and the references as they are written, so that what the game never writes is
    // found, not passed over or read as something else. Only whitespace between the entries is left out.
    constexpr unsigned kAsWritten = (pugi::parse_full | pugi::parse_fragment) & ~pugi::parse_escapes;
    pugi::xml_document document;
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size(), kAsWritten) || !document.child("settings")) {
        reading.damaged = true;
        return reading;
    }
    reading.bytes = *bytes;
    // The game writes a declaration and one root. The entries of another root of the same name are read too, after
    // those of the first, as a key given twice is.
    for (const pugi::xml_node root : document.children()) {
        if (root.type() == pugi::node_declaration && root == document.first_child()) continue;
        if (root != document.child("settings") || root.first_attribute()) reading.foreign = true;
        if (root.type() != pugi::node_element || std::string_view(root.name()) != "settings") continue;
        for (const pugi::xml_node entry : root.children()) {
            if (entry.type() == pugi::node_element)
                readEntry(entry, reading);
            else
                reading.foreign = true;
        }
    }
    return reading;
}

// Moves the file out of the way, or where `copy` leaves it in place and keeps a copy of it as it was read beside it,
// and says where it is kept: the first of settings.xml.damaged, settings.xml.damaged2, ... that is free, a name taken
// by anything, a link that leads nowhere too, moving on to the next. Each is recorded, durably, before it is made, so
// that a start that stops before it tells the player still has it told. Where either cannot be done the file is the
// only record of what it holds, and is never written over: "".
std::string setAside(Store& into, bool copy) {
    std::string aside;
    int error = 0;
    for (int number = 1;; ++number) {
        aside = files::damagedName(path(), number);
        // A rename would put the file in the place of what is there, and a copy cannot be made there.
        struct stat status {};
        if (::lstat(aside.c_str(), &status) == 0) continue;
        if (!untold::record({copy ? kUntoldCopy : kUntoldSetAside, files::damagedName("settings.xml", number)})) {
            error = errno;
            break;
        }
        if (copy ? files::writeNewFile(aside, into.asRead, true) : files::renameFile(path(), aside)) break;
        if (errno != EEXIST) {
            error = errno;
            break;
        }
    }
    if (error != 0) {
        into.mayOverwrite = false;
        logError("The settings in {} cannot be read, and will not be saved: {}", path(), std::strerror(error));
        return "";
    }
    if (copy)
        logError("The settings in {} cannot be read whole; a copy of them as they were is kept as {}", path(), aside);
    else
        logError("The settings in {} cannot be read; the file is kept as {}", path(), aside);
    return aside;
}

// Notes damage that leaves the rest of the file readable: a copy of the file as it was read is to be kept, once a
// reading (where a file was read), and the file written anew without what only the copy holds, both by the next write
// or call that asks where it is kept.
void foundDamageInPart(Store& into) {
    if (!into.copiedAs && !into.asRead.empty()) into.due = Repair::KeepCopy;
    into.unsaved = true;
}

// Sets the file aside, or keeps its copy and writes it anew, where that is due.
void repair(Store& into) {
    const Repair due = std::exchange(into.due, Repair::None);
    if (due == Repair::SetAside) into.setAsideAs = setAside(into, false);
    if (due != Repair::KeepCopy) return;
    into.copiedAs = setAside(into, true);
    save();
}

// Puts in place of each value that says nothing of the type that the game reads its key as the empty value of that
// type, and says whether there was one.
bool mendTypes(Store& into) {
    std::vector<std::string> mended;
    for (auto& [key, value] : into.values) {
        const auto type = expected.find(key);
        if (type == expected.end()) continue;
        const Value& empty = kEmpty[static_cast<int>(type->second)];
        // One that could not be read at all reads as none, of whatever type it was written as; the reading said so.
        if (into.unread.contains(key)) {
            value = empty;
            continue;
        }
        if (readText(kTypeNames[static_cast<int>(type->second)], toText(value))) continue;
        value = empty;
        mended.push_back(key);
    }
    if (!mended.empty())
        logError("The settings in {} give {} a value of another type, which reads as none", path(),
                 fmt::join(mended, ", "));
    return !mended.empty();
}

Store& store() {
    if (loaded) return *loaded;
    loaded.emplace();
    Reading reading = readFile();
    if (reading.error) {
        // It may hold all that the player has earned.
        loaded->mayOverwrite = false;
        loaded->unreadable = files::UnreadableFile{path(), *reading.error};
        logError("The settings in {} cannot be read now ({}); they are kept as they are, and will not be saved", path(),
                 *reading.error);
    } else if (reading.damaged) {
        loaded->due = Repair::SetAside;
    } else {
        loaded->values = std::move(reading.values);
        loaded->asRead = std::move(reading.bytes);
        loaded->unread = std::move(reading.unread);
        if (!reading.repeated.empty())
            logError("The settings in {} give {} more than once; the last entry of each holds", path(),
                     fmt::join(reading.repeated, ", "));
        if (!loaded->unread.empty())
            logError("The settings in {} give {} a value that cannot be read, which reads as none", path(),
                     fmt::join(loaded->unread, ", "));
        if (reading.foreign)
            logError("The settings in {} hold what the game never writes; the entries are read without it", path());
        if (const bool mended = mendTypes(*loaded);
            mended || !reading.repeated.empty() || !loaded->unread.empty() || reading.foreign)
            foundDamageInPart(*loaded);
    }
    return *loaded;
}

Written save() {
    if (openBatches > 0) return Written::Durably;
    repair(store());
    if (!store().unsaved) return Written::Durably;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : store().values) {
        pugi::xml_node entry = root.append_child(kTypeNames[value.index()]);
        if (isXmlText(key))
            entry.append_attribute("key") = key.c_str();
        else
            entry.append_attribute("keyBytes") = toHex(key).c_str();
        const std::string text = toText(value);
        if (isXmlText(text))
            entry.append_attribute("value") = text.c_str();
        else
            entry.append_attribute("bytes") = toHex(text).c_str();
    }

    std::ostringstream text;
    document.save(text, "  ");
    // A power cut leaves the old file or the new one, never one in part: the draft is durable before it takes the
    // file's place, and the folder is synced after, so that the rename is durable before anything that counts on it.
    // The draft is made afresh: a stale one, left by a kill, is removed first, and so is a link or a FIFO in its place,
    // never followed or opened. What cannot be removed (a folder) leaves no room for the draft.
    const std::string draft = path() + ".new";
    struct stat status {};
    const bool removed = ::lstat(draft.c_str(), &status) != 0 ||
                         files::uninterrupted([&] { return ::unlink(draft.c_str()); }) == 0 || errno == ENOENT;
    const bool drafted = removed && files::writeNewFile(draft, std::move(text).str(), false);
    // Where the file may not be written over, the draft only finds out whether there is room for it.
    if (drafted && !store().mayOverwrite) errno = 0;
    const bool saved = drafted && store().mayOverwrite && files::renameFile(draft, path());
    if (drafted && !saved) {
        const int error = errno;
        files::uninterrupted([&] { return ::unlink(draft.c_str()); });
        errno = error;
    }
    if (!saved) {
        disk::note(disk::failureOf({disk::Call::Write, errno}));
        logError("The settings cannot be saved to {}", path());
        return Written::Not;
    }
    store().unsaved = false;
    // The file holds the new values now, and what is in memory must say what it holds: a sync of the folder that
    // fails only leaves them to a power cut, and is told as any failed write.
    if (files::syncFolderOf(path())) return Written::Durably;
    disk::note(disk::failureOf({disk::Call::Write, errno}));
    logError("The settings in {} may not outlast a power cut: the folder cannot be synced", path());
    return Written::NotDurably;
}

// An entry written as another type than the one asked for is read for what its text says. One that says nothing of
// that type makes the file count as damaged in part: a copy is to be kept, and the key reads as 0, false or "" from
// then on.
template <class T>
T get(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return T{};
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    std::optional<Value> read = readText(kTypeName<T>, toText(found->second));
    found->second = read ? *read : T{};
    if (!read) foundDamageInPart(store());
    return std::get<T>(found->second);
}

bool set(std::string_view key, Value value) {
    const auto [entry, isNew] = store().values.try_emplace(std::string(key));
    if (const auto unread = store().unread.find(key); unread != store().unread.end()) store().unread.erase(unread);
    if (openBatches > 0) beforeBatch.try_emplace(entry->first, isNew ? std::nullopt : std::optional(entry->second));
    if (isNew || entry->second != value) store().unsaved = true;
    entry->second = std::move(value);
    return save() != Written::Not;
}

}  // namespace

int getInt(std::string_view key) {
    return get<int>(key);
}

bool getBool(std::string_view key) {
    return get<bool>(key);
}

std::string getText(std::string_view key) {
    return get<std::string>(key);
}

std::optional<files::UnreadableFile> unreadableFile() {
    return store().unreadable;
}

std::optional<std::string> setAsideAs() {
    repair(store());
    return store().setAsideAs;
}

std::optional<std::string> copiedAs() {
    repair(store());
    return store().copiedAs;
}

void expectTypes(std::map<std::string, Type, std::less<>> types) {
    expected = std::move(types);
    if (loaded && mendTypes(*loaded)) foundDamageInPart(*loaded);
}

int keyCount() {
    return static_cast<int>(store().values.size());
}

std::optional<std::string> describe(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::nullopt : std::optional(toText(found->second));
}

bool setInt(std::string_view key, int value) {
    return set(key, value);
}

bool setBool(std::string_view key, bool value) {
    return set(key, value);
}

bool setText(std::string_view key, std::string_view value) {
    return set(key, std::string(value));
}

struct Batch::Kept {
    std::map<std::string, std::optional<Value>, std::less<>> before;
};

Batch::Batch() {
    if (openBatches++ == 0) beforeBatch.clear();
}

Batch::~Batch() {
    if (open_) (void)end(false);
}

Written Batch::finish() {
    return end(true);
}

Written Batch::end(bool undoIfUnsaved) {
    if (!open_ || --openBatches > 0) {
        open_ = false;
        return Written::Durably;
    }
    open_ = false;
    kept_ = std::make_unique<Kept>(Kept{std::exchange(beforeBatch, {})});
    const Written written = save();
    if (written != Written::Not || !undoIfUnsaved) return written;
    for (const auto& [key, value] : kept_->before) {
        if (value)
            store().values.insert_or_assign(key, *value);
        else
            store().values.erase(key);
    }
    return Written::Not;
}

Written Batch::writeBack() {
    if (!check(!open_ && kept_ && openBatches == 0, "a batch is taken back once it has ended, outside any other"))
        return Written::Not;
    Batch back;
    for (const auto& [key, value] : kept_->before) {
        if (value) {
            set(key, *value);
        } else if (const auto found = store().values.find(key); found != store().values.end()) {
            beforeBatch.try_emplace(key, found->second);
            store().values.erase(found);
            store().unsaved = true;
        }
    }
    return back.finish();
}

bool batchOpen() {
    return openBatches > 0;
}

void reload() {
    loaded.reset();
}

}  // namespace qv::settings
