// The way to the platform's activity: JNI where a Java machine loaded the library, otherwise the host's own.
#pragma once

namespace qv {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Calls a static method without arguments; `signature` is "()V" or "()Z". True only if it exists and returned true.
    virtual bool callStatic(const char* method, const char* signature) = 0;
};

// The bridge must stay until it is replaced. With none, calls do nothing and answer false.
void setJavaBridge(JavaBridge* bridge);
bool callActivity(const char* method, const char* signature);

}  // namespace qv
