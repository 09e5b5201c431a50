#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace velmora {

/// Thrown by following a handle that is empty or whose object is gone.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

/// Outlives its object for as long as a handle points at it. Engine thread only.
struct Life {
    int holders = 1;
    bool alive = true;
    bool freed = false;
};

void Release(Life* life) noexcept;
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point at.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool isAlive() const { return life_->alive; }

protected:
    Object();
    ~Object();

    void markDestroyed() { life_->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Life* life_;
};

/// A checked weak handle; `T` may be forward-declared. It tests as absent from the moment its object is destroyed.
/// Code that is still running may follow it until the end of that frame; after that, following it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->life_ : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.object_, other.life_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() { detail::Release(life_); }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Null when absent.
    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!life_ || life_->freed) detail::ThrowMissingObject(typeid(T*));
        return object_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    Ref(T* object, detail::Life* life) : object_(object), life_(life) {
        if (life_) ++life_->holders;
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
    }

    T* object_ = nullptr;
    detail::Life* life_ = nullptr;
};

}  // namespace velmora
