/*
 * Duplicates a tree of objects in two passes, then wakes the result. copyTree builds the objects
 * and components and notes in m_copies which copy belongs to which original. copyDormant then
 * copies the component fields, at which point a reference to any copied part can be mapped through
 * copyOf and remapHandle. The copy stays inactive until release links and activates it, so
 * creation callbacks find the fields filled in.
 */
#include "platform/scene/Copier.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Fields.h"

namespace platform {

Ref<SceneObject> Copier::copyDormant(SceneObject& original)
{
    const Ref<SceneObject> copy = copyTree(original, nullptr);
    // Fields wait until the whole tree exists, since a component may refer to one further on that
    // would not be in m_copies yet. The pairs here all have a type, as copyComponent leaves out
    // those without.
    for (const auto& [from, to] : m_components)
        from->componentType()->copyFields(*from, *to, *this);
    return copy;
}

void Copier::release(SceneObject& copy, const Ref<Transform>& parent)
{
    copy.m_name += "(Clone)";
    // Linking comes before refreshActive, which reads the parent's state: under an inactive parent
    // the copy stays inactive.
    if (parent)
        copy.m_transform->link(parent);
    copy.refreshActive();
}

Counted* Copier::copyOf(const Handle& original) const
{
    const auto found = m_copies.find(original.lifetime());
    return found == m_copies.end() ? nullptr : found->second;
}

Ref<SceneObject> Copier::copyTree(SceneObject& original, const Ref<Transform>& parent)
{
    const Ref<SceneObject> copy = World::current().createDormant(original.m_name);
    copy->m_tag = original.m_tag;
    copy->m_layer = original.m_layer;
    copy->m_activeSelf = original.m_activeSelf;

    const Transform& from = *original.m_transform;
    Transform& to = *copy->m_transform;
    to.m_position = from.m_position;
    to.m_scale = from.m_scale;
    to.m_rotation = from.m_rotation;
    to.m_angles = from.m_angles;
    if (parent)
        to.link(parent);

    m_copies[original.lifetime()] = copy.get();
    m_copies[from.lifetime()] = &to;
    // Index 0 is the transform, which the copy's constructor has already attached and whose fields
    // are copied above.
    for (int i = 1; i < original.m_components.count(); ++i)
        copyComponent(*original.m_components[i], *copy);
    for (const Ref<Transform>& child : from.m_children)
        copyTree(*child->sceneObject(), copy->m_transform);
    return copy;
}

void Copier::copyComponent(Component& original, SceneObject& owner)
{
    const ComponentType* type = original.componentType();
    // A component skipped here gets no entry in m_copies, so remapHandle leaves handles to it on
    // the original.
    if (!type || !type->canCreate())
        return logError("Cannot copy the unregistered component " + typeName(typeid(original)));

    const Shared<Component> copy = type->create();
    copy->m_enabled = original.m_enabled;
    owner.attach(copy);
    m_copies[original.lifetime()] = copy.get();
    m_components.emplace_back(&original, copy.get());
}

void remapHandle(Handle& handle, const Copier& copier)
{
    Counted* copy = handle ? copier.copyOf(handle) : nullptr;
    if (!copy)
        return;
    // Both are of one class, so the base that the handle points to lies at the same offset.
    const auto offset = static_cast<char*>(handle.address()) - reinterpret_cast<char*>(handle.counted());
    // If the handle points to a base 16 bytes into the original, the new one points 16 bytes into
    // the copy.
    handle = Handle(copy->lifetime(), reinterpret_cast<char*>(copy) + offset, handle.owns());
}

Ref<SceneObject> instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent)
{
    const Ref<SceneObject> copy = Copier().copyDormant(*original);
    Copier::release(*copy, parent);
    return copy;
}

Ref<Component> instantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent)
{
    // The component's whole object tree is copied, and the copier's map then yields the
    // counterpart.
    Copier copier;
    const Ref<SceneObject> copy = copier.copyDormant(*original->sceneObject());
    const Ref<Component> counterpart = static_cast<Component*>(copier.copyOf(original));
    Copier::release(*copy, parent);
    return counterpart;
}

} // namespace platform
