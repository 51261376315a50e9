#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

// A callable that remembers whom it calls. One made of an object and a member function compares equal to another made
// of the same pair, so that listeners and queued actions can be removed or kept unique; one made of a lambda is equal
// to nothing but itself. Copy a callback before calling it: the call may close or replace its owner.
namespace mw {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Callback>) Callback(F function)
        : call_(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    /// Calls `member` on `target`. A scene object is held by Ref: once it is destroyed the call does nothing.
    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> Callback(T* target, Member member)
        : identity_(IdentityOf(target, member)) {
        if constexpr (std::is_base_of_v<Object, T>) {
            call_ = std::make_shared<std::function<void(Args...)>>([ref = Ref<T>(target), member](Args... args) {
                if (auto* alive = ref.TryGet()) std::invoke(member, alive, std::forward<Args>(args)...);
            });
        } else {
            call_ = std::make_shared<std::function<void(Args...)>>(
                [target, member](Args... args) { std::invoke(member, target, std::forward<Args>(args)...); });
        }
    }

    explicit operator bool() const { return call_ != nullptr; }
    void operator()(Args... args) const {
        if (call_) (*call_)(std::forward<Args>(args)...);
    }
    /// False once the object of a member callback was destroyed.
    bool TargetAlive() const { return !identity_.alive || *identity_.alive; }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.call_ == b.call_) return true;
        return a.identity_.target && a.identity_.target == b.identity_.target &&
               a.identity_.member == b.identity_.member;
    }

private:
    struct Identity {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        std::shared_ptr<bool> alive;
    };

    template <class T, class Member>
    static Identity IdentityOf(T* target, Member member) {
        static_assert(sizeof(Member) <= sizeof(Identity::member));
        Identity identity{target};
        std::memcpy(identity.member.data(), &member, sizeof(Member));
        if constexpr (std::is_base_of_v<Object, T>) identity.alive = target->LifeToken();
        return identity;
    }

    std::shared_ptr<std::function<void(Args...)>> call_;
    Identity identity_;
};

using Action = Callback<>;

}  // namespace mw
