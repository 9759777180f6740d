/*
 * Keeps one bridge for the whole process, without owning it, and passes calls to it.
 */
#include "engine/java_bridge.h"

namespace qv {
namespace {

JavaBridge* current = nullptr;

}  // namespace

void setJavaBridge(JavaBridge* bridge) {
    current = bridge;
}

bool callActivity(const char* method, const char* signature) {
    return current && current->callStatic(method, signature);
}

}  // namespace qv
