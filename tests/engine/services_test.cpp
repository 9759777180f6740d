#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/disk.h"
#include "engine/files.h"
#include "engine/mixer_output.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/untold.h"
#include "support/engine_test.h"
#include "support/full_disk_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Services = EngineTest;

TEST_F(Services, ASettingIsOnDiskAsSoonAsItIsWritten) {
    const std::string awkward = " <a> \"b\" &\n";
    settings::setInt("number", -7);
    settings::setBool("flag", true);
    settings::setText("text", awkward);
    settings::reload();
    EXPECT_EQ(settings::getInt("number"), -7);
    EXPECT_TRUE(settings::getBool("flag"));
    EXPECT_EQ(settings::getText("text"), awkward);
    EXPECT_EQ(settings::getInt("absent"), 0);
}

TEST_F(Services, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    const std::string path = files::writablePath("settings.xml");
    const std::pair<std::string, std::string> cases[] = {
        {"<settings><int key=\"a\" value=\"1\"/><in", ".damaged"}, {"", ".damaged2"}, {"\x01garbage", ".damaged3"}};
    for (const auto& [content, ending] : cases) {
        std::ofstream(path) << content;
        settings::reload();
        EXPECT_EQ(settings::keyCount(), 0);
        EXPECT_TRUE(settings::setInt("a", 2));
        EXPECT_EQ(fs::file_size(path + ending), content.size());
    }
}

// Here the folder's path leaves room for "settings.xml" and its draft, but not for the name it would be set aside as.
TEST_F(Services, AnUnreadableStoreThatCannotBeSetAsideIsKeptAsItIs) {
    std::string folder = files::writableDirectory();
    const std::size_t length = PATH_MAX - std::string_view("/settings.xml.damaged").size();
    while (folder.size() < length)
        folder += '/' + std::string(std::min<std::size_t>(200, length - folder.size() - 1), 'd');
    ASSERT_TRUE(fs::create_directories(folder));
    const std::string path = folder + "/settings.xml";
    const std::string unreadable = "<settings><int key=\"a\" value=\"1\"/><in";
    std::ofstream(path) << unreadable;
    files::setWritableDirectory(folder);
    EXPECT_FALSE(settings::setInt("a", 2));
    EXPECT_FALSE(settings::setInt("a", 3));
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), unreadable);
}

// An entry that is written as another type than the key's is read for what it says. Where it says nothing of that
// type, the key reads as absent, and the next write keeps the file beside as it was.
TEST_F(Services, AnEntryOfAnotherTypeIsReadForWhatItSays) {
    using Read = std::string (*)();
    const Read asInt = [] { return fmt::format("{}", settings::getInt("k")); };
    const Read asBool = [] { return fmt::format("{}", settings::getBool("k")); };
    const Read asText = [] { return settings::getText("k"); };
    struct Case {
        std::string entry;
        Read read;
        std::string value;
        bool damaged;
    };
    const Case cases[] = {
        {R"(<text key="k" value="9000"/>)", asInt, "9000", false},
        {R"(<text key="k" value="-12"/>)", asInt, "-12", false},
        {R"(<text key="k" value="9 gems"/>)", asInt, "0", true},
        {R"(<bool key="k" value="true"/>)", asInt, "0", true},
        {R"(<int key="k" value="1"/>)", asBool, "false", true},
        {R"(<text key="k" value="true"/>)", asBool, "true", false},
        {R"(<int key="k" value="5"/>)", asText, "5", false},
    };
    const std::string path = files::writablePath("settings.xml");
    for (const auto& [entry, read, value, damaged] : cases) {
        fs::remove(path + ".damaged");
        const std::string content = "<settings>" + entry + R"(<int key="other" value="7"/></settings>)";
        std::ofstream(path) << content;
        settings::reload();
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(), value) << entry;
        EXPECT_TRUE(settings::setInt("another", 1));
        const std::string log = testing::internal::GetCapturedStderr();
        settings::reload();
        EXPECT_EQ(settings::describe("k"), value) << entry;
        EXPECT_EQ(settings::getInt("other"), 7) << entry;
        std::ifstream aside(path + ".damaged", std::ios::binary);
        EXPECT_EQ(aside ? std::string(std::istreambuf_iterator<char>(aside), {}) : "", damaged ? content : "") << entry;
        EXPECT_EQ(log.find("cannot be read") != std::string::npos, damaged) << entry << log;
    }
}

// What a strict XML reader demands of the characters of a file: UTF-8, and no control character but tab, line feed
// and carriage return, neither as it stands nor as a character reference.
bool isStrictXmlText(const std::string& text) {
    const auto isAllowed = [](char32_t code) {
        return (code >= 0x20 || code == 0x9 || code == 0xA || code == 0xD) && (code < 0xD800 || code > 0xDFFF) &&
               code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || at + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return false;
            code = (code << 6) | (text[at + next] & 0x3F);
        }
        if (!isAllowed(code) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000)) return false;
        at += length;
    }
    for (std::size_t at = text.find("&#"); at != std::string::npos; at = text.find("&#", at + 1)) {
        const bool isHex = text[at + 2] == 'x';
        if (!isAllowed(std::stoul(text.substr(at + (isHex ? 3 : 2)), nullptr, isHex ? 16 : 10))) return false;
    }
    return true;
}

// Texts that XML cannot hold as they stand, and some that it can.
const std::string kAwkwardTexts[] = {
    "a\x01b\x1b[31m", "\xff\xfeV",    std::string("zero\0byte", 9), "\xc0\xaf overlong", "\xed\xa0\x80 surrogate",
    "cut \xe2\x82",   "\xef\xbf\xbf", "tab\tline\nreturn\r",        "Vérud 🐉",           "",
    "\x7f<&>\"'"};

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(Services, AnyTextIsStoredAsStrictXmlAndReadBackAsItWas) {
    const auto& texts = kAwkwardTexts;
    for (int key = 0; key < std::ssize(texts); ++key)
        EXPECT_TRUE(settings::setText(fmt::format("text{}", key), texts[key]));
    settings::setInt("number", 3);
    std::ifstream file(files::writablePath("settings.xml"), std::ios::binary);
    EXPECT_TRUE(isStrictXmlText({std::istreambuf_iterator<char>(file), {}}));
    settings::reload();
    for (int key = 0; key < std::ssize(texts); ++key)
        EXPECT_EQ(settings::getText(fmt::format("text{}", key)), texts[key]) << key;
    EXPECT_EQ(settings::getInt("number"), 3);
}

// Keys too, whether the game writes them or finds them in a file that was written by hand.
TEST_F(Services, AnyKeyIsStoredAsStrictXmlAndReadBackAsItWas) {
    const std::string path = files::writablePath("settings.xml");
    std::ofstream(path) << "<settings><int key=\"\xff\xfe\" value=\"-4\"/></settings>";
    for (int value = 0; value < std::ssize(kAwkwardTexts); ++value)
        EXPECT_TRUE(settings::setInt(kAwkwardTexts[value], value));
    EXPECT_TRUE(isStrictXmlText(contentOf(path)));
    settings::reload();
    for (int value = 0; value < std::ssize(kAwkwardTexts); ++value)
        EXPECT_EQ(settings::getInt(kAwkwardTexts[value]), value) << value;
    EXPECT_EQ(settings::getInt("\xff\xfe"), -4);
    EXPECT_EQ(settings::keyCount(), std::ssize(kAwkwardTexts) + 1);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

// A file that says two things of a key, as one merged by hand may, counts as damaged: a copy of it is kept, the log
// says so, and the last entry of the key holds, as it did before the file was found out.
TEST_F(Services, AKeyGivenTwiceIsReadForItsLastEntryAndTheFileIsKept) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<int key="k" value="9000"/><int key="other" value="7"/><int key="k" value="5"/>)", "5"},
        {R"(<int key="k" value="1"/><int key="other" value="7"/><text key="k" value="x"/><int key="k" value="2"/>)",
         "2"},
        {R"(<text keyBytes="6b" value="a"/><int key="other" value="7"/><text key="k" value="b"/>)", "b"},
    };
    const std::string path = files::writablePath("settings.xml");
    for (const auto& [entries, value] : cases) {
        fs::remove(path + ".damaged");
        const std::string content = "<settings>" + entries + "</settings>";
        std::ofstream(path) << content;
        settings::reload();
        testing::internal::CaptureStderr();
        EXPECT_EQ(settings::describe("k"), value) << entries;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("give k more than once"), std::string::npos) << entries << log;
        EXPECT_EQ(settings::copiedAs(), path + ".damaged") << entries;
        EXPECT_EQ(contentOf(path + ".damaged"), content) << entries;
        // The file says one thing of each key from then on.
        settings::reload();
        EXPECT_EQ(settings::describe("k"), value) << entries;
        EXPECT_EQ(settings::getInt("other"), 7) << entries;
        EXPECT_EQ(settings::keyCount(), 2) << entries;
        EXPECT_FALSE(fs::exists(path + ".damaged2")) << entries;
    }
}

// Every file of the folder, with its bytes.
std::map<std::string, std::string> folderContent() {
    std::map<std::string, std::string> content;
    for (const fs::directory_entry& entry : fs::directory_iterator(files::writableDirectory()))
        content[entry.path().filename()] = entry.is_regular_file() ? contentOf(entry.path()) : "(no plain file)";
    return content;
}

// A value that cannot be read as its type, and XML that the game never writes, are damage in part: the key reads as
// none (or, in a second root, as it says there), every other entry holds, and the file is kept byte for byte as it was
// read. Reading it changes nothing; the copy is recorded before it is made, and the file is written anew.
TEST_F(Services, WhatCannotBeReadOfTheStoreIsKeptAndTheRestHolds) {
    using Read = std::string (*)();
    const Read asInt = [] { return fmt::format("{}", settings::getInt("k")); };
    const Read asText = [] { return settings::getText("k"); };
    const std::string other = R"(<int key="other" value="7"/>)";
    const struct {
        std::string content;
        Read read;
        std::string value;
    } cases[] = {
        {"<settings>" + other + R"(<int key="k" value="four hundred"/></settings>)", asInt, "0"},
        {"<settings>" + other + R"(<int key="k" value="99999999999"/></settings>)", asInt, "0"},
        {"<settings>" + other + R"(<int key="k" value="-99999999999"/></settings>)", asInt, "0"},
        {R"(<?xml version="1.0"?><!DOCTYPE settings [<!ENTITY e "Frieza">]><settings>)" + other +
             R"(<text key="k" value="&e;"/></settings>)",
         asText, ""},
        {"<settings>" + other + R"(</settings><settings><int key="k" value="77"/></settings>)", asInt, "77"},
        {"<settings>" + other + R"(<text key="k" value="Fri&#0;eza"/></settings>)", asText, ""},
    };
    const std::string path = files::writablePath("settings.xml");
    for (const auto& [content, read, value] : cases) {
        SCOPED_TRACE(content);
        fs::remove(path + ".damaged");
        ASSERT_TRUE(untold::clear());
        std::ofstream(path, std::ios::binary) << content;
        const std::map<std::string, std::string> before = folderContent();
        settings::reload();
        EXPECT_EQ(read(), value);
        EXPECT_EQ(settings::getInt("other"), 7);
        EXPECT_EQ(folderContent(), before);
        EXPECT_EQ(settings::copiedAs(), path + ".damaged");
        EXPECT_EQ(settings::setAsideAs(), std::nullopt);
        EXPECT_EQ(contentOf(path + ".damaged"), content);
        EXPECT_EQ(untold::entries(), (std::vector<untold::Entry>{{settings::kUntoldCopy, "settings.xml.damaged"}}));
        // The file written anew says what was read, and nothing more is kept of it.
        settings::reload();
        EXPECT_EQ(read(), value);
        EXPECT_EQ(settings::getInt("other"), 7);
        EXPECT_EQ(settings::copiedAs(), std::nullopt);
    }
}

// Whatever the file holds, reading it changes no file: damage is set aside, or kept as a copy, only once the start asks
// where it is kept, or by the first write.
TEST_F(Services, ReadingTheStoreChangesNoFile) {
    const std::string path = files::writablePath("settings.xml");
    const struct {
        std::string content;
        std::optional<std::string> (*kept)();
    } cases[] = {
        {R"(<settings><int key="k" value="1"/><in)", settings::setAsideAs},
        {R"(<settings><int key="k" value="1"/><int key="k" value="2"/></settings>)", settings::copiedAs},
        {R"(<settings><bool key="k" value="true"/></settings>)", settings::copiedAs},
        {R"(<settings><int key="k" value="1"/></settings>)", nullptr},
    };
    for (const auto& [content, kept] : cases) {
        SCOPED_TRACE(content);
        std::ofstream(path, std::ios::binary) << content;
        const std::map<std::string, std::string> before = folderContent();
        settings::reload();
        settings::expectTypes({{"k", settings::Type::Int}});
        EXPECT_EQ(settings::unreadableFile(), std::nullopt);
        (void)settings::getInt("k");
        (void)settings::getBool("k");
        (void)settings::getText("k");
        (void)settings::describe("k");
        (void)settings::keyCount();
        EXPECT_EQ(folderContent(), before);
        if (kept) {
            EXPECT_EQ(kept(), path + ".damaged");
        }
        EXPECT_EQ(fs::exists(path + ".damaged"), kept != nullptr);
        fs::remove(path + ".damaged");
    }
    settings::expectTypes({});
}

// A set-aside that cannot be recorded for the player to be told of is not made, and the file is never written over.
TEST_F(Services, DamageWhoseSetAsideCannotBeRecordedIsKeptAsItIs) {
    const std::string path = files::writablePath("settings.xml");
    fs::create_directories(files::writablePath(std::string(untold::kRecordFile) + ".new/in the way"));
    const std::pair<std::string, std::optional<std::string> (*)()> cases[] = {
        {R"(<settings><int key="k" value="1"/><in)", settings::setAsideAs},
        {R"(<settings><int key="k" value="1"/><int key="k" value="2"/></settings>)", settings::copiedAs},
    };
    for (const auto& [content, kept] : cases) {
        SCOPED_TRACE(content);
        std::ofstream(path, std::ios::binary) << content;
        settings::reload();
        EXPECT_EQ(kept(), "");
        EXPECT_FALSE(settings::setInt("k", 3));
        EXPECT_EQ(contentOf(path), content);
        EXPECT_FALSE(fs::exists(path + ".damaged"));
    }
}

// What a save folder may hold at the names of the files that the store makes, beside a folder of the test's own that
// stands for the rest of the disk: a link to a file there, a link that leads there to nothing, a FIFO, a folder.
class MadeAfresh : public Services {
protected:
    MadeAfresh() : disk_(files::writableDirectory()) {
        fs::create_directory(disk_ + "/save");
        files::setWritableDirectory(disk_ + "/save");
        std::ofstream(disk_ + "/notes") << "my own notes";
    }
    ~MadeAfresh() override {
        if (reader_ >= 0) ::close(reader_);
    }

    enum class Thing { LinkToAFile, LinkToNothing, Fifo, Folder };
    static constexpr Thing kThings[] = {Thing::LinkToAFile, Thing::LinkToNothing, Thing::Fifo, Thing::Folder};

    void put(Thing thing, const std::string& name) {
        const std::string at = files::writablePath(name);
        switch (thing) {
            case Thing::LinkToAFile: fs::create_symlink(disk_ + "/notes", at); break;
            case Thing::LinkToNothing: fs::create_symlink(disk_ + "/nothing", at); break;
            case Thing::Fifo:
                ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
                // A reader keeps a write into it from waiting, so that a store that opens it fails and does not hang.
                if (reader_ >= 0) ::close(reader_);
                reader_ = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
                break;
            case Thing::Folder: fs::create_directories(at + "/in it"); break;
        }
    }
    // Whether the rest of the disk is as it was.
    bool untouched() const { return contentOf(disk_ + "/notes") == "my own notes" && !fs::exists(disk_ + "/nothing"); }

private:
    std::string disk_;
    int reader_ = -1;
};

// A draft is made afresh: what a kill or anything else left at its name is removed, a link too, never followed, and a
// FIFO is never opened. What cannot be removed, a folder, leaves no room for a draft, and the write fails.
TEST_F(MadeAfresh, TheDraftOfTheStoreIsNeverWrittenThroughWhatIsAtItsName) {
    const std::string draft = files::writablePath("settings.xml.new");
    for (const Thing thing : kThings) {
        SCOPED_TRACE(static_cast<int>(thing));
        const int value = static_cast<int>(thing) + 1;
        put(thing, "settings.xml.new");
        EXPECT_EQ(settings::setInt("a", value), thing != Thing::Folder);
        EXPECT_TRUE(untouched());
        settings::reload();
        EXPECT_EQ(settings::getInt("a"), thing != Thing::Folder ? value : value - 1);
        EXPECT_EQ(fs::exists(fs::symlink_status(draft)), thing == Thing::Folder);
        fs::remove_all(draft);
    }
}

// A copy of settings that give a key twice, and settings that cannot be read at all, are kept under the first name
// that nothing takes, whatever takes the others, and the things at those names are left as they are.
TEST_F(MadeAfresh, DamagedSettingsAreKeptUnderTheFirstFreeName) {
    const std::string path = files::writablePath("settings.xml");
    const std::pair<std::string, bool> files[] = {
        {R"(<settings><int key="k" value="1"/><int key="k" value="2"/></settings>)", true},
        {"<settings><int key=", false},
    };
    for (const auto& [content, copied] : files) {
        for (const Thing thing : kThings) {
            SCOPED_TRACE(fmt::format("{} {}", content, static_cast<int>(thing)));
            put(thing, "settings.xml.damaged");
            std::ofstream(path) << content;
            settings::reload();
            EXPECT_EQ(copied ? settings::copiedAs() : settings::setAsideAs(), path + ".damaged2");
            EXPECT_EQ(settings::getInt("k"), copied ? 2 : 0);
            EXPECT_EQ(contentOf(path + ".damaged2"), content);
            EXPECT_TRUE(untouched());
            EXPECT_EQ(fs::is_symlink(path + ".damaged"), thing == Thing::LinkToAFile || thing == Thing::LinkToNothing);
            for (const std::string& aside : {path + ".damaged", path + ".damaged2"})
                fs::remove_all(aside);
        }
    }
}

TEST_F(Services, ADirectoryInPlaceOfTheStoreIsSetAside) {
    const std::string path = files::writablePath("settings.xml");
    fs::create_directory(path);
    settings::reload();
    EXPECT_EQ(settings::keyCount(), 0);
    EXPECT_TRUE(settings::setInt("a", 2));
    EXPECT_TRUE(fs::is_directory(path + ".damaged"));
    settings::reload();
    EXPECT_EQ(settings::getInt("a"), 2);
}

// A write that fails for want of room waits for room, any other waits for the disk or the rights to it; a read that the
// system fails, or an open that it refuses, waits for a start that can read the file, and only what the name leads to
// or what is read, whenever it is read, is damage.
TEST(Disk, EachFailedCallIsToldAsWhatItIs) {
    using enum disk::Call;
    using enum disk::Failure;
    const struct {
        disk::FailedCall failed;
        disk::Failure failure;
    } cases[] = {
        {{Write, ENOSPC}, OutOfRoom},
        {{Write, EDQUOT}, OutOfRoom},
        {{Write, EIO}, Unwritable},
        {{Write, EROFS}, Unwritable},
        {{Write, EACCES}, Unwritable},
        {{Write, 0}, Unwritable},
        {{Read, EIO}, UnreadableNow},
        {{Read, EACCES}, UnreadableNow},
        {{Read, ENOSPC}, UnreadableNow},
        {{Read, 0}, Damage},
        {{Read, EISDIR}, Damage},
        {{Open, EACCES}, UnreadableNow},
        {{Open, EPERM}, UnreadableNow},
        {{Open, EIO}, UnreadableNow},
        {{Open, ENAMETOOLONG}, UnreadableNow},
        {{Open, ENOSPC}, UnreadableNow},
        {{Open, ELOOP}, Damage},
        {{Open, ENOENT}, Damage},
        {{Open, ENOTDIR}, Damage},
        {{Open, EISDIR}, Damage},
    };
    for (const auto& [failed, failure] : cases)
        EXPECT_EQ(disk::failureOf(failed), failure) << static_cast<int>(failed.call) << " " << failed.error;
}

TEST_F(Services, AFailedWriteSaysSoAndLeavesTheStoreWhole) {
    settings::setInt("a", 1);
    const FullDisk full("settings.xml.new");
    EXPECT_FALSE(settings::setInt("a", 2));
    settings::reload();
    EXPECT_EQ(settings::getInt("a"), 1);
}

// A write that fails at any step says so and leaves no draft behind: here the draft is whole and durable, but cannot
// take the place of the file.
TEST_F(Services, AWriteThatCannotReplaceTheFileLeavesNoDraft) {
    settings::setInt("a", 1);
    const std::string path = files::writablePath("settings.xml");
    fs::remove(path);
    fs::create_directories(path + "/in the way");
    EXPECT_FALSE(settings::setInt("a", 2));
    EXPECT_FALSE(fs::exists(path + ".new"));
    EXPECT_TRUE(disk::wasUnwritable());
}

TEST_F(Services, ABatchSaysWhetherItsWritesReachedTheFile) {
    settings::Batch outer;
    settings::setInt("a", 1);
    {
        settings::Batch inner;
        settings::setInt("b", 2);
        EXPECT_TRUE(inner.commit());  // The outer batch writes it.
    }
    EXPECT_TRUE(outer.commit());
    const FullDisk full("settings.xml.new");
    settings::Batch failing;
    settings::setInt("a", 3);
    EXPECT_FALSE(failing.commit());
    settings::reload();
    EXPECT_EQ((std::array{settings::getInt("a"), settings::getInt("b")}), (std::array{1, 2}));
}

// What shows is what is stored: a commit that fails puts back what its batch changed, a new key too; a batch that
// only ends keeps its changes in memory, as a single write does.
TEST_F(Services, AFailedCommitPutsBackWhatItsBatchChanged) {
    settings::setInt("a", 1);
    const FullDisk full("settings.xml.new");
    {
        settings::Batch failing;
        settings::setInt("a", 2);
        settings::setInt("a", 3);
        settings::setText("new", "x");
        {
            settings::Batch inner;
            settings::setBool("inner", true);
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(failing.commit());
    }
    EXPECT_EQ(settings::getInt("a"), 1);
    EXPECT_EQ(settings::describe("new"), std::nullopt);
    EXPECT_EQ(settings::describe("inner"), std::nullopt);
    {
        const settings::Batch ending;
        settings::setInt("a", 4);
    }
    EXPECT_EQ(settings::getInt("a"), 4);
}

TEST_F(Services, ALoopedTrackPlaysOnWhenAskedForAgain) {
    audio::playMusic("BgSound.mp3", true);
    audio::playMusic("BgSound.mp3", true);
    EXPECT_EQ(sounds.size(), 1u);
    audio::stopMusic();
    audio::resumeMusic();
    EXPECT_EQ(audio::currentMusic(), "");
    audio::playMusic("BgSound.mp3", true);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Services, TheMixerPlaysMoreEffectsThanItHasChannelsAndReportsACorruptFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = openMixerOutput();
    ASSERT_TRUE(mixer);
    mixer->playMusic("BgSound.mp3", true);
    mixer->unloadEffect("never loaded.wav");
    for (int i = 0; i < 40; ++i) {
        mixer->playEffect(i % 2 ? "explosion.wav" : "BtClick.mp3");
        mixer->unloadEffect("explosion.wav");  // While it sounds.
    }

    allowFaults();
    const std::string assets = files::assetDirectory();
    files::setAssetDirectory(files::writableDirectory());
    for (const char* name : {"garbage.wav", "garbage.mp3"})
        std::ofstream(files::assetPath(name)) << "This is no sound, whatever its name.";
    mixer->playEffect("garbage.wav");
    mixer->playMusic("garbage.mp3", false);
    files::setAssetDirectory(assets);
    EXPECT_EQ(faults.size(), 2u);
}

TEST_F(Services, RandomIntegersIncludeBothEnds) {
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert({randomInt(-1, 1), randomInt(5, 5)});
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 5}));
}

}  // namespace
}  // namespace qv
