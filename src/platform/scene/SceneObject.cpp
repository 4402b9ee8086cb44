/*
 * Keeps the scene tree's objects, their components and their active state, and searches and
 * messages them. Children are reached through the transforms, while each object holds its own
 * components with the transform first. A change of the active flag or of the parent takes effect
 * through refreshActive, which settles m_active down the tree before it runs callbacks. The typed
 * lookups in the header all end in collect, which walks the tree and remembers cast results in a
 * per-thread table.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentType.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace platform {

SceneObject::SceneObject(std::string name)
    : m_name(std::move(name))
{
    // The transform goes in first and stays at index 0, which propagateActive and Copier rely on
    // when they skip it. m_transform is set before attach, which hands it on to each component,
    // this one included.
    const Shared<Transform> transform = makeShared<Transform>();
    m_transform = transform;
    m_components.reserve(2);
    attach(transform);
}

Ref<SceneObject> SceneObject::create(std::string name, const Ref<Transform>& parent)
{
    const Ref<SceneObject> object = World::current().createDormant(std::move(name));
    // Parent and layer are in place before refreshActive, so creation callbacks already see them.
    // Under an inactive parent the object stays inactive and the callbacks wait.
    if (parent) {
        object->m_transform->link(parent);
        object->m_layer = parent->sceneObject()->m_layer;
    }
    object->refreshActive();
    return object;
}

std::string SceneObject::path() const
{
    const Ref<SceneObject> above = parent();
    return above ? above->path() + "/" + m_name : m_name;
}

void SceneObject::setLayer(int layer)
{
    // With 32 layers, 0 and 31 are accepted, while -1 and 32 go to throwIndexFault.
    if (layer < 0 || layer >= layerCount)
        throwIndexFault(layer, layerCount);
    m_layer = layer;
}

void SceneObject::setActive(bool active)
{
    // The flag is stored even on a destroyed object, but only a real change on a living one
    // reaches the tree.
    if (std::exchange(m_activeSelf, active) != active && !isDestroyed())
        refreshActive();
}

bool SceneObject::isTemplate() const
{
    return m_transform->root()->sceneObject()->m_isTemplateRoot;
}

Ref<SceneObject> SceneObject::parent() const
{
    return m_transform && m_transform->parent() ? m_transform->parent()->sceneObject() : nullptr;
}

List<Ref<SceneObject>> SceneObject::children() const
{
    List<Ref<SceneObject>> objects;
    for (const Ref<Transform>& child : m_transform->m_children)
        objects.push_back(child->sceneObject());
    return objects;
}

Ref<SceneObject> SceneObject::find(std::string_view path) const
{
    // For "Reels/Frame" the slash is at 5: "Reels" is matched here and "Frame" is left to the
    // child. Without a slash, substr takes the whole path.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Ref<Transform>& child : m_transform->m_children) {
        const Ref<SceneObject>& object = child->sceneObject();
        if (object->m_name != first)
            continue;
        // Siblings may share a name, so when the rest of the path is not below this one the loop
        // goes on to the next.
        if (Ref<SceneObject> found = slash == path.npos ? object : object->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::findDescendant(std::string_view name) const
{
    for (const Ref<Transform>& child : m_transform->m_children) {
        const Ref<SceneObject>& object = child->sceneObject();
        // Each child's subtree is searched before the next child, so a deep match under the first
        // child wins over a second child of that name.
        if (Ref<SceneObject> found = object->m_name == name ? object : object->findDescendant(name))
            return found;
    }
    return nullptr;
}

Ref<Component> SceneObject::addComponent(std::string_view typeName)
{
    const ComponentType* type = ComponentType::find(typeName);
    if (!type || !type->canCreate()) {
        logError("Cannot add the unknown component \"" + std::string(typeName) + "\" to " + path());
        return nullptr;
    }
    // The local Shared keeps the component alive until attach has stored it in the list.
    const Shared<Component> added = type->create();
    attach(added);
    return added;
}

Ref<Component> SceneObject::component(std::string_view typeName) const
{
    for (const Shared<Component>& component : m_components) {
        if (component->componentType() && component->componentType()->isA(typeName))
            return component;
    }
    return nullptr;
}

bool SceneObject::sendMessage(std::string_view method, const Value& argument)
{
    bool received = false;
    // Runs over a copy of the list, since a called method may add or remove components.
    for (const Shared<Component>& component : List(m_components)) {
        // A throw from callMethod skips the |=, so a false from guarded counts as received.
        if (component && !guarded("a message", [&] { received |= component->callMethod(method, argument); }))
            received = true;
    }
    return received;
}

bool SceneObject::broadcastMessage(std::string_view method, const Value& argument)
{
    // The children are listed before this object's own methods run, as those may rearrange the
    // tree. Each is then checked again for having been destroyed or switched off.
    const List<Ref<SceneObject>> below = children();
    bool received = sendMessage(method, argument);
    for (const Ref<SceneObject>& child : below) {
        if (child && child->m_activeSelf)
            received |= child->broadcastMessage(method, argument);
    }
    return received;
}

bool SceneObject::sendMessageUpwards(std::string_view method, const Value& argument)
{
    const Ref<SceneObject> above = parent();
    const bool received = sendMessage(method, argument);
    // The call upwards stands first in the condition, so an ancestor gets the message even if this
    // object has already received it.
    return (above && above->sendMessageUpwards(method, argument)) || received;
}

// The limit is the number of finds to stop at. A limit of -1 equals no count and so means no
// limit.
List<Handle> SceneObject::search(Cast cast, Scope scope, int limit) const
{
    List<Handle> found;
    if (!isDestroyed())
        collect(cast, scope, limit, found);
    return found;
}

namespace {

/// A search asks the same few classes about the same few types over and over, and a dynamic_cast walks the class tree
/// comparing type names each time. Its answer depends only on the component's class and the type asked for, so it is
/// kept as the distance from the component to the part of it that is of that type. Two pairs that share a place only
/// take turns in it.
class CastMemo {
public:
    using Cast = void* (*)(Component*);

    void* cast(Cast cast, Component* component)
    {
        if (!component)
            return nullptr;
        // The dereference makes typeid give the component's actual class, not Component.
        const std::type_info* type = &typeid(*component);
        Entry& entry = m_entries[placeOf(cast, type)];
        // Both keys are compared, so a pair that landed in another's place is worked out again and
        // not mistaken for it. An empty entry has a null cast and matches no real one.
        if (entry.cast != cast || entry.type != type) {
            void* target = cast(component);
            // A failed cast is remembered too. It needs its own flag, because an offset of 0 is
            // also a valid success.
            entry = {cast, type, target != nullptr, target ? static_cast<char*>(target) - asBytes(component) : 0};
            return target;
        }
        // If an interface lies 24 bytes into the class, the first lookup stores 24, and later ones
        // add it to the component's address without a dynamic_cast.
        return entry.isOfType ? asBytes(component) + entry.offset : nullptr;
    }

private:
    struct Entry {
        Cast cast = nullptr;
        const std::type_info* type = nullptr;
        bool isOfType = false;
        std::ptrdiff_t offset = 0;
    };

    static char* asBytes(Component* component) { return reinterpret_cast<char*>(component); }

    size_t placeOf(Cast cast, const std::type_info* type) const
    {
        // Aligned addresses differ little in their low four bits, so these are dropped.
        const auto bits = [](auto pointer) { return reinterpret_cast<std::uintptr_t>(pointer) >> 4; };
        return (bits(type) ^ bits(cast) * 0x9e3779b1u) % m_entries.size();
    }

    std::array<Entry, 1024> m_entries;
};

// One table per thread, so lookups need no lock.
thread_local CastMemo castMemo;

} // namespace

void SceneObject::collect(Cast cast, Scope scope, int limit, List<Handle>& found) const
{
    for (const Shared<Component>& component : m_components) {
        // Once the limit is reached no more casts are made. The handles found do not own their
        // components.
        if (void* address = found.count() == limit ? nullptr : castMemo.cast(cast, component.get()))
            found.emplace_back(component.lifetime(), address, false);
    }
    if (scope == Scope::Self || found.count() == limit)
        return;
    if (scope == Scope::Parents) {
        if (const Ref<SceneObject> above = parent())
            above->collect(cast, scope, limit, found);
        return;
    }
    for (const Ref<Transform>& child : m_transform->m_children) {
        const SceneObject& object = *child->sceneObject();
        // Tests the child's own flag, not m_active, so a search begun inside an inactive object
        // still goes down through children that are switched on themselves.
        if (found.count() != limit && (object.m_activeSelf || scope == Scope::AllChildren))
            object.collect(cast, scope, limit, found);
    }
}

void SceneObject::attach(const Shared<Component>& component)
{
    if (isDestroyed())
        throw Fault("Added a component to the destroyed object " + m_name);
    component->m_object = this;
    component->m_transform = m_transform;
    // A component added while its object is dying is marked as dying as well.
    component->m_dying = m_dying;
    // The component is in the list before its callbacks run, so they can find it there. On an
    // inactive object the callbacks are left to a later refreshActive.
    m_components.push_back(component);
    if (m_active) {
        component->createIfDue();
        component->refreshLive();
    }
}

void SceneObject::refreshActive()
{
    const bool wasActive = m_active;
    // Holds owning references, so a callback that destroys a component cannot free it during the
    // loops below.
    List<Shared<Component>> affected;
    propagateActive(affected);
    if (wasActive && !m_active)
        World::current().scheduler.stopRoutinesOfInactive();

    // Every onCreate() comes before any onEnable(), so that the latter can rely on its neighbours.
    for (const Shared<Component>& component : affected)
        component->createIfDue();
    for (const Shared<Component>& component : affected)
        component->refreshLive();
}

void SceneObject::propagateActive(List<Shared<Component>>& affected)
{
    const Ref<Transform>& above = m_transform->m_parent;
    // A root has no parent to ask and is active by its own flag, unless it is the root of a
    // template.
    const bool active = m_activeSelf && (above ? above->sceneObject()->m_active : !m_isTemplateRoot);
    // Descendants depend on this object only through m_active, so if that stays the same the whole
    // branch can be skipped. A child that is switched off itself thus ends the walk when its
    // parent wakes.
    if (std::exchange(m_active, active) == active)
        return;

    // The transform, which comes first, takes no callbacks.
    affected.insert(affected.end(), m_components.begin() + 1, m_components.end());
    for (const Ref<Transform>& child : m_transform->m_children)
        child->sceneObject()->propagateActive(affected);
}

void destroy(const Ref<SceneObject>& object, float delay)
{
    // A handle that has gone dead tests false like an empty one, so the call then does nothing.
    if (object)
        World::current().destroyLater(object, delay);
}

void destroy(const Ref<Component>& component, float delay)
{
    if (component)
        World::current().destroyLater(component, delay);
}

void destroyNow(const Ref<SceneObject>& object)
{
    if (object)
        World::current().destroyNow(*object);
}

void destroyNow(const Ref<Component>& component)
{
    if (component)
        World::current().destroyNow(*component);
}

} // namespace platform
