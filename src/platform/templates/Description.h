#pragma once

// Include this in the .cpp that defines a describe() or registers a component, never in a widely used header.

#include "platform/base/Reset.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Fields.h"

namespace platform {

/// What a class's `static void describe(Description<T>&)` fills in: its template fields and its methods by name.
/// A component inherits its base's. A plain struct with a describe() can be the type of a field.
template <typename T>
class Description {
public:
    explicit Description(Members& members)
        : m_members(members)
    {
    }

    template <typename F, typename Owner>
    Description& field(const char* name, F Owner::* member)
    {
        // A pointer to a data member is its offset, which spares each field a function of its own.
        const auto offset = __builtin_bit_cast(std::ptrdiff_t, static_cast<F T::*>(member));
        m_members.addField(name, offset, &fieldOperations<F>);
        return *this;
    }

    /// A method without a parameter ignores the argument that it is sent. One that returns a Routine is started.
    template <typename R, typename Owner, typename... Parameter>
        requires(sizeof...(Parameter) <= 1)
    Description& method(const char* name, R (Owner::*function)(Parameter...))
    {
        using Function = decltype(function);
        Method method{
            .name = name,
            .accepts = [](const Value& argument) { return (argument.is<std::decay_t<Parameter>>() && ...); },
            .call = [](void* object, const Method& self, const Value& argument) -> Routine {
                Function target;
                __builtin_memcpy(&target, self.function, sizeof target);
                if constexpr (std::is_same_v<R, Routine>) {
                    return (static_cast<T*>(object)->*target)(argument.as<std::decay_t<Parameter>>()...);
                } else {
                    (static_cast<T*>(object)->*target)(argument.as<std::decay_t<Parameter>>()...);
                    return {};
                }
            },
        };
        __builtin_memcpy(method.function, &function, sizeof function);
        m_members.addMethod(method);
        return *this;
    }

private:
    Members& m_members;
};

template <typename T, typename Base>
bool registerComponent(const char* name)
{
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, T>);
    ComponentType::Registration registration{
        .name = name,
        .type = &typeid(T),
        .base = &typeid(Base),
        .address = [](Component* component) -> void* { return static_cast<T*>(component); },
        .updates = Component::hasOwnUpdate<T>,
        .lateUpdates = Component::hasOwnLateUpdate<T>,
    };
    if constexpr (std::is_default_constructible_v<T>)
        registration.create = []() -> Component* { return new T; };
    if constexpr (Described<T>)
        registration.members = membersOf<T>;
    return ComponentType::add(registration);
}

} // namespace platform

/// Makes a component class known by its name. Base is its nearest registered base class.
#define REGISTER_COMPONENT(Class, Base)                                                                                \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(component) = ::platform::registerComponent<Class, Base>(#Class)
