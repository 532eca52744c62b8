#pragma once
// A safe reference to an object, transform or component: reads as empty once the target is
// destroyed, never as a dangling pointer. Every reference that outlives a call is one of these.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/scene/Object.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* o = HandleTable::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { id_ = HandleId{}; }
    HandleId Id() const { return id_; }

private:
    T& Checked() const {
        T* t = Get();
        if (!t) {
            throw MissingReferenceError(std::string("empty reference to ") + typeid(T).name() +
                                        " (never set, or its target was destroyed)");
        }
        return *t;
    }
    HandleId id_{};
};

// A typed handle from a plain pointer that may point at a base class.
template <class T, class U>
Ref<T> RefCast(U* target) {
    return Ref<T>(dynamic_cast<T*>(target));
}

}  // namespace platform
