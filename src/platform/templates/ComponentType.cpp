/*
 * Holds the registry of component classes and does by name what C++ offers no lookup for: creating
 * objects, finding and copying fields, and calling methods. Classes add themselves through add(),
 * usually before main() starts. Lookups for a single object begin at its own class and follow
 * base() upwards, using each class's own address for the object.
 */
#include "platform/templates/ComponentType.h"

#include "platform/base/TypeName.h"
#include "platform/templates/Fields.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace platform {

namespace {

// The second index points into the first, which works because a std::map never moves its entries
// when others are added.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& registry()
{
    // Created on first use, because registrations run while static variables are being
    // initialized, in no fixed order between source files.
    static Registry all;
    return all;
}

void* fieldAddress(void* object, const Field& field)
{
    return static_cast<char*>(object) + field.offset;
}

} // namespace

bool ComponentType::add(const Registration& registration)
{
    const auto [entry, isNew] = registry().byName.try_emplace(registration.name);
    if (!isNew) {
        std::fprintf(stderr, "Two components are registered as %s\n", registration.name);
        std::abort();
    }
    entry->second.m_registration = registration;
    registry().byType[*registration.type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::find(std::string_view name)
{
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::find(const std::type_info& type)
{
    const auto found = registry().byType.find(type);
    return found == registry().byType.end() ? nullptr : found->second;
}

List<const ComponentType*> ComponentType::all()
{
    List<const ComponentType*> types;
    for (const auto& [name, type] : registry().byName)
        types.push_back(&type);
    return types;
}

const ComponentType* ComponentType::base() const
{
    // Looked up on first use rather than in add(), since a base may be registered after the
    // classes derived from it. Component ends the chain with null.
    if (!m_base && *m_registration.type != typeid(Component)) {
        m_base = find(*m_registration.base);
        if (!m_base)
            throw Fault(name() + " names the base " + typeName(*m_registration.base) + ", which is not registered");
    }
    return m_base;
}

bool ComponentType::isA(std::string_view name) const
{
    return name == m_registration.name || (base() && base()->isA(name));
}

Shared<Component> ComponentType::create() const
{
    // Requires canCreate(), since a class without a default constructor has no factory.
    Component* component = m_registration.create();
    return detail::adopt(component, component);
}

const Members& ComponentType::ownMembers() const
{
    static const Members none;
    return m_registration.members ? m_registration.members() : none;
}

std::pair<const Field*, void*> ComponentType::findField(Component& component, std::string_view name) const
{
    // Starts with the most derived class, so its field hides a base's field of the same name.
    // Offsets count from the address of the class that declares the field, which can differ from
    // the Component pointer.
    for (const ComponentType* type = this; type; type = type->base()) {
        for (const Field& field : type->ownMembers().fields) {
            if (field.name == name)
                return {&field, fieldAddress(type->m_registration.address(&component), field)};
        }
    }
    return {};
}

void ComponentType::copyFields(Component& from, Component& to, const Copier& copier) const
{
    // Both components must be of this type or derived from it, since both are cast to each class
    // in the chain. Remapping works on the value just assigned, so it comes second.
    for (const ComponentType* type = this; type; type = type->base()) {
        void* source = type->m_registration.address(&from);
        void* target = type->m_registration.address(&to);
        for (const Field& field : type->ownMembers().fields) {
            field.operations->assign(fieldAddress(target, field), fieldAddress(source, field));
            field.operations->remap(fieldAddress(target, field), copier);
        }
    }
}

bool ComponentType::hasMethod(std::string_view name) const
{
    for (const Method& method : ownMembers().methods) {
        if (method.name == name)
            return true;
    }
    return base() && base()->hasMethod(name);
}

std::optional<Routine> ComponentType::call(Component& component, std::string_view name, const Value& argument) const
{
    // With no overload that accepts the argument the first is called, and its conversion reports the mismatch.
    for (const bool mustAccept : {true, false}) {
        for (const ComponentType* type = this; type; type = type->base()) {
            for (const Method& method : type->ownMembers().methods) {
                if (method.name == name && (!mustAccept || method.accepts(argument)))
                    return method.call(type->m_registration.address(&component), method, argument);
            }
        }
    }
    return std::nullopt;
}

} // namespace platform
