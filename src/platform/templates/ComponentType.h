#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class Copier;
struct Field;
struct Members;

/// A registered component class: its factory, its template fields and its methods by name.
class ComponentType {
public:
    struct Registration {
        const char* name;
        const std::type_info* type;
        const std::type_info* base;
        void* (*address)(Component*);
        Component* (*create)() = nullptr;
        const Members& (*members)() = nullptr;
        bool updates = true;
        bool lateUpdates = true;
    };

    static bool add(const Registration& registration);

    /// Null if there is none.
    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(const std::type_info& type);

    /// In the order of their names.
    static List<const ComponentType*> all();

    std::string name() const { return m_registration.name; }

    /// Null for Component itself.
    const ComponentType* base() const;

    /// Whether this is the class of that name or derives from it.
    bool isA(std::string_view name) const;

    /// Whether the class has an update() or lateUpdate() of its own, and so needs calling in every frame.
    bool updates() const { return m_registration.updates; }
    bool lateUpdates() const { return m_registration.lateUpdates; }

    bool canCreate() const { return m_registration.create != nullptr; }
    Shared<Component> create() const;

    /// The field of that name in this class or a base, and where it lies in the component; nulls if there is none.
    std::pair<const Field*, void*> findField(Component& component, std::string_view name) const;
    void copyFields(Component& from, Component& to, const Copier& copier) const;

    bool hasMethod(std::string_view name) const;

    /// Calls the method and gives the body that it returned, if any. Nothing if there is no such method.
    std::optional<Routine> call(Component& component, std::string_view name, const Value& argument) const;

private:
    const Members& ownMembers() const;

    Registration m_registration;
    mutable const ComponentType* m_base = nullptr;
};

} // namespace platform
