#include "engine/object.h"

#include <vector>

namespace qv {
namespace {

// Never destroyed: a Ref in static storage may let go after any other static has.
std::vector<Object*>& unkept() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Object::Object() {
    queueForFreeing();
}

Object::~Object() = default;

void Object::freeUnkept() {
    // Freeing an object lets go of its children, which join the list.
    while (!unkept().empty()) {
        Object* object = unkept().back();
        unkept().pop_back();
        object->queued_ = false;
        if (object->references_ > 0) continue;
        if (object->alive_) *object->alive_ = false;
        delete object;
    }
}

void Object::release() {
    if (--references_ == 0) queueForFreeing();
}

void Object::queueForFreeing() {
    if (!std::exchange(queued_, true)) unkept().push_back(this);
}

std::shared_ptr<const bool> Object::lifeSign() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace qv
