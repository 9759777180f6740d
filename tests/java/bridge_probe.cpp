// The natives through which BridgeTest.java plays the host's part and reads the save.
#include <jni.h>

#include <string>
#include <thread>

#include "data/admob_helper.h"
#include "data/data_version.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"

namespace qv {
namespace {

// The characters are copied before the release, because JNI keeps the pointer valid only until
// then.
std::string textOf(JNIEnv* env, jstring text) {
    const char* characters = env->GetStringUTFChars(text, nullptr);
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

// Packs the three answers into one number: 1 for a loaded ad, 2 for a showing one, 4 for a video
// request, so loaded and requested gives 5. They are read before the operations run, so they tell
// the state that the operations found.
int callEverything() {
    int answers = AdmobHelper::IsAdLoaded() ? 1 : 0;
    answers |= AdmobHelper::IsAdShowing() ? 2 : 0;
    answers |= AdmobHelper::IsVideoRequest() ? 4 : 0;
    for (const auto operation : {AdmobHelper::loadBannerTop, AdmobHelper::loadBannerBot, AdmobHelper::hideBannerTopAd,
                                 AdmobHelper::hideBannerBotAd, AdmobHelper::showBannerTopAd,
                                 AdmobHelper::showBannerBotAd, AdmobHelper::showFullscreenAd, AdmobHelper::showRateApp,
                                 AdmobHelper::OpenYouTube, AdmobHelper::ShowRewardVideo})
        operation();
    return answers;
}

}  // namespace

extern "C" {

// Without one of its own, loading this library would run that of libquorvane again.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quorvane_game_BridgeTest_launch(JNIEnv* env, jclass, jstring directory) {
    files::setWritableDirectory(textOf(env, directory));
    updateSave(0);
}

JNIEXPORT void JNICALL Java_com_quorvane_game_BridgeTest_step(JNIEnv*, jclass) {
    director().step();
}

JNIEXPORT jint JNICALL Java_com_quorvane_game_BridgeTest_callEverything(JNIEnv*, jclass, jboolean onNativeThread) {
    if (!onNativeThread) return callEverything();
    int answers = 0;
    // A std::thread starts unattached to the Java VM, and the JNIEnv of the calling thread is not
    // valid on it, so none is handed over. The join comes before the return because the thread
    // writes to a local variable.
    std::thread([&] { answers = callEverything(); }).join();
    return answers;
}

JNIEXPORT jboolean JNICALL Java_com_quorvane_game_BridgeTest_ask(JNIEnv* env, jclass, jstring method) {
    // The signature fixes what can be asked: a method that takes no arguments and returns a
    // boolean.
    return callActivity(textOf(env, method).c_str(), "()Z");
}

JNIEXPORT jint JNICALL Java_com_quorvane_game_BridgeTest_setting(JNIEnv* env, jclass, jstring key) {
    return settings::getInt(textOf(env, key));
}
}

}  // namespace qv
