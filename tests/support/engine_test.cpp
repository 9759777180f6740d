/*
 * Sets up an engine without a window for each test, drives it in fixed steps and takes it down
 * again. The fixture itself serves as the director's application and as the audio output, so the
 * engine holds pointers to it until the destructor clears them.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/calendar.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/random.h"

namespace qv {

EngineTest::EngineTest(Size frameSize) : host_(frameSize), directory_(testing::TempDir() + "quorvane-test-XXXXXX") {
    // mkdtemp replaces the X's in the string itself, so directory_ holds the real path afterwards.
    EXPECT_NE(mkdtemp(directory_.data()), nullptr);
    files::setWritableDirectory(directory_);
    disk::forget();
    seedRandom(1);
    overrideDate(Date{2025, 1, 15});
    audio::setOutput(this);
    // Installed before the launch, so that faults during it are recorded too.
    setFaultObserver([this](Fault, std::string_view message) {
        faults.emplace_back(message);
        if (!faultsAllowed_) ADD_FAILURE() << message;
    });
    director().launch(*this, host_);
    run(Scene::create());
}

EngineTest::~EngineTest() {
    // The director goes first, while the observer and the audio output it may still call exist.
    director().shutDown();
    setFaultObserver(nullptr);
    audio::setOutput(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void EngineTest::run(Scene* scene) {
    director().pushScene(scene);
    step();
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i)
        director().step();
}

void EngineTest::advance(double seconds) {
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

bool EngineTest::showsText(std::string_view text) {
    bool found = false;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->isVisible() && label->text().find(text) != std::string::npos) found = true;
    });
    return found;
}

void EngineTest::tap(Vec2 location, int finger) {
    director().fingerDown(finger, location);
    step();
    director().fingerUp(finger, location);
    step();
}

}  // namespace qv
