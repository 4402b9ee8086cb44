#pragma once

#include "platform/base/Counted.h"
#include "platform/base/Fault.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform {

/// The untyped part of Ref and Shared, which keeps them cheap to compile and lets their type stay incomplete.
class Handle {
public:
    Handle() = default;
    Handle(Lifetime* lifetime, const void* pointer, bool owns);
    Handle(const Handle& other);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle other) noexcept;
    ~Handle();

    explicit operator bool() const { return m_lifetime && !m_lifetime->destroyed; }

    /// Whether it was ever given a target, alive or not.
    bool isSet() const { return m_lifetime != nullptr; }
    bool owns() const { return m_owns; }
    Lifetime* lifetime() const { return m_lifetime; }

    /// The target while its fields may be read through this handle, else null.
    void* address() const { return m_lifetime && (m_owns ? !!m_lifetime->object : !!*this) ? m_pointer : nullptr; }
    Counted* counted() const { return address() ? m_lifetime->object : nullptr; }

    /// Handles are equal when they name the same object, also after its destruction.
    friend bool operator==(const Handle& a, const Handle& b) { return a.m_lifetime == b.m_lifetime; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Handle& a, const Counted* b) { return b ? a.m_lifetime == b->lifetime() : !a; }

protected:
    void* checkedAddress(const std::type_info& pointerType) const;

    /// The target's address while its memory exists, destroyed or not.
    static void* storage(const Handle& of) { return of.m_lifetime && of.m_lifetime->object ? of.m_pointer : nullptr; }

private:
    Lifetime* m_lifetime = nullptr;
    void* m_pointer = nullptr;
    bool m_owns = false;
};

template <typename T, bool Owns>
class TypedHandle : public Handle {
public:
    using Target = T;

    TypedHandle() = default;
    TypedHandle(std::nullptr_t) {}
    TypedHandle(Lifetime* lifetime, T* pointer)
        : Handle(lifetime, pointer, Owns)
    {
    }

    /// From `this`, or any other pointer into a Counted object.
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    TypedHandle(U* pointer)
        : Handle(lifetimeOf(pointer), static_cast<T*>(pointer), Owns)
    {
    }

    template <typename U, bool OtherOwns>
        requires std::is_convertible_v<U*, T*>
    TypedHandle(const TypedHandle<U, OtherOwns>& other)
        : Handle(other.lifetime(), static_cast<T*>(static_cast<U*>(storage(other))), Owns)
    {
    }

    T* operator->() const { return static_cast<T*>(checkedAddress(typeid(T*))); }
    T& operator*() const { return *operator->(); }

    /// The target, or null where using the handle would be a fault. Never store the result.
    T* get() const { return static_cast<T*>(address()); }

    /// The same object as a U, or an empty handle if it is none.
    template <typename U>
    TypedHandle<U, Owns> as() const
    {
        U* target = dynamic_cast<U*>(counted());
        return target ? TypedHandle<U, Owns>(lifetime(), target) : nullptr;
    }

    template <typename U>
    bool is() const
    {
        return dynamic_cast<U*>(counted()) != nullptr;
    }

    void reset() { *this = nullptr; }

private:
    template <typename U>
    static Lifetime* lifetimeOf(U* pointer)
    {
        if (!pointer)
            return nullptr;
        if constexpr (std::is_convertible_v<U*, const Counted*>) {
            return static_cast<const Counted*>(pointer)->lifetime();
        } else {
            static_assert(std::is_polymorphic_v<U>, "A class that hands out `this` must derive from Counted");
            return dynamic_cast<const Counted&>(*pointer).lifetime();
        }
    }
};

/// Refers to an object without owning it. It tests false once the target is destroyed, and using it then is a Fault.
template <typename T>
using Ref = TypedHandle<T, false>;

/// Owns a plain object together with its other Shared handles. Using an empty one is a Fault.
template <typename T>
using Shared = TypedHandle<T, true>;

/// For what may outlast a scene object or component: it tests false after destruction, but the fields stay readable.
template <typename T>
using Held = TypedHandle<T, true>;

namespace detail {

template <typename T>
struct CountedClass final : Counted, T {
    template <typename... Args>
    explicit CountedClass(Args&&... args)
        : T(std::forward<Args>(args)...)
    {
    }
};

template <typename T>
struct CountedValue final : Counted {
    template <typename... Args>
    explicit CountedValue(Args&&... args)
        : value(std::forward<Args>(args)...)
    {
    }
    T value;
};

/// Passes the count that every new object starts with on to a handle.
template <typename T>
Shared<T> adopt(const Counted* object, T* pointer)
{
    Shared<T> handle(object->lifetime(), pointer);
    --object->lifetime()->owners;
    return handle;
}

} // namespace detail

/// Makes a shared object of any type.
template <typename T, typename... Args>
Shared<T> makeShared(Args&&... args)
{
    if constexpr (std::is_base_of_v<Counted, T>) {
        T* object = new T(std::forward<Args>(args)...);
        return detail::adopt<T>(object, object);
    } else if constexpr (std::is_class_v<T> && !std::is_final_v<T>) {
        auto* object = new detail::CountedClass<T>(std::forward<Args>(args)...);
        return detail::adopt<T>(object, object);
    } else {
        auto* object = new detail::CountedValue<T>(std::forward<Args>(args)...);
        return detail::adopt<T>(object, &object->value);
    }
}

} // namespace platform

template <typename T, bool Owns>
struct std::hash<platform::TypedHandle<T, Owns>> {
    size_t operator()(const platform::Handle& handle) const { return reinterpret_cast<size_t>(handle.lifetime()) / 16; }
};
