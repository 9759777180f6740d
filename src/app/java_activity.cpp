// The library's entry point for a Java machine. It connects the engine's bridge to the activity's static methods and
// gives the activity its two natives.
#include <jni.h>

#include <optional>
#include <string_view>

#include "data/admob_helper.h"
#include "engine/director.h"
#include "engine/log.h"

namespace qv {
namespace {

constexpr const char* kActivityClass = "com/quorvane/game/GameActivity";
constexpr jint kJniVersion = JNI_VERSION_1_6;

// Whether a Java exception was pending. It is dropped: no further call could be made with it.
bool dropException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

// JDKs declare the parameter of AttachCurrentThread as void**, phones as JNIEnv**.
template <class Environment>
JNIEnv* attach(JavaVM& machine, jint (JavaVM::*attachThread)(Environment**, void*)) {
    Environment* env = nullptr;
    return (machine.*attachThread)(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// The calling thread's way into Java. A thread that Java did not start is attached for as long as this exists.
class ThreadAccess {
public:
    explicit ThreadAccess(JavaVM& machine) : machine_(machine) {
        if (machine.GetEnv(reinterpret_cast<void**>(&env_), kJniVersion) != JNI_EDETACHED) return;
        env_ = attach(machine, &JavaVM::AttachCurrentThread);
        attached_ = env_ != nullptr;
    }
    ~ThreadAccess() {
        if (attached_) machine_.DetachCurrentThread();
    }
    ThreadAccess(const ThreadAccess&) = delete;
    ThreadAccess& operator=(const ThreadAccess&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM& machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

class JniBridge : public JavaBridge {
public:
    JniBridge(JavaVM& machine, jclass activity) : machine_(machine), activity_(activity) {}

    bool callStatic(const char* method, const char* signature) override {
        const ThreadAccess thread(machine_);
        JNIEnv* env = thread.env();
        if (!env) return false;
        jmethodID id = env->GetStaticMethodID(activity_, method, signature);
        if (dropException(*env) || !id) return false;

        bool answer = false;
        if (std::string_view(signature) == "()Z")
            answer = env->CallStaticBooleanMethod(activity_, id) == JNI_TRUE;
        else
            env->CallStaticVoidMethod(activity_, id);
        if (!dropException(*env)) return answer;
        logError("The activity's {} threw an exception", method);
        return false;
    }

private:
    JavaVM& machine_;
    // A global reference, taken while loading: other threads may not be able to find the application's classes.
    jclass activity_;
};

// The activity may call from any thread.
template <void (*Reward)(int)>
void JNICALL handOver(JNIEnv*, jobject, jint amount) {
    director().post([amount] { Reward(amount); });
}

void registerNative(JNIEnv& env, jclass activity, const char* name, void(JNICALL* function)(JNIEnv*, jobject, jint)) {
    const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>("(I)V"), reinterpret_cast<void*>(function)};
    env.RegisterNatives(activity, &method, 1);
    if (dropException(env)) logError("The activity does not declare the native {}", name);
}

void connect(JavaVM& machine, JNIEnv& env) {
    jclass activity = env.FindClass(kActivityClass);
    if (dropException(env) || !activity) {
        logError("There is no class {}: the game runs without adverts", kActivityClass);
        return;
    }
    registerNative(env, activity, "RewardClickBanner", handOver<RewardClickBanner>);
    registerNative(env, activity, "RewardVideo", handOver<RewardVideo>);
    static std::optional<JniBridge> bridge;
    setJavaBridge(&bridge.emplace(machine, static_cast<jclass>(env.NewGlobalRef(activity))));
    env.DeleteLocalRef(activity);
}

}  // namespace
}  // namespace qv

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    const qv::ThreadAccess thread(*machine);
    if (!thread.env()) return JNI_ERR;
    qv::connect(*machine, *thread.env());
    return qv::kJniVersion;
}
