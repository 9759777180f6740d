#include <filesystem>
#include <fstream>
#include <set>

#include "engine/files.h"
#include "engine/mixer_output.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "support/engine_test.h"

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

TEST_F(Services, AFailedWriteSaysSoAndLeavesTheStoreWhole) {
    settings::setInt("a", 1);
    fs::create_symlink("/dev/full", files::writablePath("settings.xml.new"));
    EXPECT_FALSE(settings::setInt("a", 2));
    settings::reload();
    EXPECT_EQ(settings::getInt("a"), 1);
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
