// Counted objects and the pointers that keep them.
//
// An object lives while a Ref keeps it, and is freed at the end of the step in which the last one let go (or in which
// it was made, if nothing kept it). A plain pointer is therefore good for the rest of the step whatever a callback
// does, and for as long as the node it points at stays in the scene.
#pragma once

#include <memory>
#include <utility>

namespace qv {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The second half of construction, where virtual calls work. make() calls it.
    virtual bool init() { return true; }

    // Frees every object that nothing keeps. The director calls it at the end of each step.
    static void freeUnkept();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() { ++references_; }
    void release();
    void queueForFreeing();
    std::shared_ptr<const bool> lifeSign();

    int references_ = 0;
    bool queued_ = false;
    std::shared_ptr<bool> alive_;
};

// A new object after its init(), or null if that failed.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

// Keeps an object. T may be incomplete wherever the Ref is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : typed_(object), object_(object) { retain(); }
    Ref(const Ref& other) : typed_(other.typed_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept
        : typed_(std::exchange(other.typed_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(typed_, other.typed_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return typed_; }
    T* operator->() const { return typed_; }
    operator T*() const { return typed_; }

private:
    void retain() {
        if (object_) object_->retain();
    }

    T* typed_ = nullptr;
    Object* object_ = nullptr;
};

// Points at an object without keeping it, and reads as null once that is freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : typed_(object), alive_(object ? static_cast<Object*>(object)->lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? typed_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* typed_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace qv
