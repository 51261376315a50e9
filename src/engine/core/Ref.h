#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

// Weak handles into the scene. Nothing that outlives a call holds a raw pointer to an object or a component: it holds
// a Ref, which turns false when its target is destroyed and throws when it is used after that.
namespace mw {

/// The base of everything a Ref can point at. Its token turns false when the object dies.
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}
    // Each object keeps its own life token whatever it is assigned from, itself included.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Object() { *alive_ = false; }

    const std::shared_ptr<bool>& LifeToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Thrown when a Ref or a shared record handle is used after its target is gone.
struct DeadReference : std::logic_error {
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = target->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.TryGet()) {
        if (target_) alive_ = target_->LifeToken();
    }

    explicit operator bool() const { return target_ && alive_ && *alive_; }
    /// The target, or nullptr when there is none any more.
    T* TryGet() const { return *this ? target_ : nullptr; }
    T* Get() const {
        if (!*this) throw DeadReference(target_ ? "use of a destroyed object" : "use of an empty reference");
        return target_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Two refs are equal when they were made from the same object, whether or not it is still alive.
    friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_; }
    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// A Ref field that a scene file may leave unbound. Every other Ref field of a component that a file makes must be
/// named there (an empty text names nothing on purpose), so that a part forgotten in a screen is an error at load.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

}  // namespace mw
