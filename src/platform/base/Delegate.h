#pragma once

#include "platform/base/Handles.h"

#include <cstdint>

namespace platform {

/// The untyped part of Delegate.
class DelegateBase {
public:
    /// Whether a call would reach anything.
    explicit operator bool() const { return m_thunk && (!m_target.isSet() || m_target.address()); }

    const Handle& target() const { return m_target; }

    /// The same method of the same object, the same function, or a copy of the same lambda delegate.
    friend bool operator==(const DelegateBase& a, const DelegateBase& b);
    friend bool operator==(const DelegateBase& a, std::nullptr_t) { return !a; }

protected:
    void bindTarget(Lifetime* lifetime, const void* address);
    void holdTarget();

    /// A copy that keeps the target and the lambda in memory, whatever the call does to the original.
    DelegateBase pinned() const;

    void (*m_thunk)() = nullptr;
    Handle m_target;
    Handle m_closure;
    uintptr_t m_function[2] = {};
};

template <typename Signature>
class Delegate;

/// A callback: `{this, &Class::method}`, `{this, [this] { ... }}`, a function, or a lambda that captures no `this`.
///
/// It does not keep its target alive, and a call after the target's destruction does nothing. A registry whose
/// callbacks must still run then stores held(). Calling a delegate that was never set is a Fault.
template <typename R, typename... Args>
class Delegate<R(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <typename F>
        requires(!std::is_base_of_v<DelegateBase, F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F function)
    {
        bindCallable(std::move(function));
    }

    template <typename T, typename F>
        requires(std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F, T*, Args...>)
    Delegate(T* target, F function)
    {
        bindTarget(Ref<T>(target).lifetime(), target);
        if constexpr (std::is_member_function_pointer_v<F>) {
            store(function, [](const DelegateBase& self, Args... args) -> R {
                T* object = static_cast<T*>(self.target().address());
                return static_cast<R>((object->*stored<F>(self))(std::forward<Args>(args)...));
            });
        } else {
            bindCallable(std::move(function));
        }
    }

    template <typename T, bool Owns, typename F>
        requires(std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F, T*, Args...>)
    Delegate(const TypedHandle<T, Owns>& target, F function)
        : Delegate(&*target, std::move(function))
    {
    }

    R operator()(Args... args) const
    {
        if (m_thunk && !*this) {
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>)
                return R();
            else
                throw Fault("Called a delegate whose target is destroyed");
        }
        return reinterpret_cast<Thunk>(m_thunk)(pinned(), std::forward<Args>(args)...);
    }

    /// A copy that keeps its target in memory and is called even after the target's destruction.
    Delegate held() const
    {
        Delegate copy = *this;
        copy.holdTarget();
        return copy;
    }

private:
    using Thunk = R (*)(const DelegateBase&, Args...);

    template <typename F>
    void bindCallable(F function)
    {
        if constexpr (std::is_pointer_v<F>) {
            if (!function)
                return;
            store(function, [](const DelegateBase& self, Args... args) -> R {
                return static_cast<R>(stored<F>(self)(std::forward<Args>(args)...));
            });
        } else {
            auto* closure = new detail::CountedValue<F>(std::move(function));
            m_closure = detail::adopt<Counted>(closure, closure);
            store(&closure->value, [](const DelegateBase& self, Args... args) -> R {
                return static_cast<R>((*stored<F*>(self))(std::forward<Args>(args)...));
            });
        }
    }

    template <typename F>
    void store(F function, Thunk thunk)
    {
        static_assert(sizeof function <= sizeof m_function);
        __builtin_memcpy(m_function, &function, sizeof function);
        m_thunk = reinterpret_cast<void (*)()>(thunk);
    }

    template <typename F>
    static F stored(const DelegateBase& self)
    {
        F function;
        __builtin_memcpy(&function, self.*&Delegate::m_function, sizeof function);
        return function;
    }
};

} // namespace platform
