#pragma once

#include "platform/base/List.h"
#include "platform/base/Value.h"

#include <string>
#include <string_view>

namespace platform {

class Component;
class Transform;

enum class Include { Active, Inactive };

/// A node of the scene: a name, a transform and an ordered list of components. The scene owns it until destroy().
class SceneObject final : public Counted {
public:
    static constexpr int layerCount = 32;

    /// No camera draws this layer, so it is where things hide while they keep running.
    static constexpr int hiddenLayer = 31;

    /// An empty, active object; under a parent it also takes the parent's layer.
    static Ref<SceneObject> create(std::string name = "Object", const Ref<Transform>& parent = nullptr);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// The names from the root down to this object, joined by "/".
    std::string path() const;

    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }

    int layer() const { return m_layer; }
    void setLayer(int layer);

    /// The object's own flag, and whether it and all its ancestors have theirs set.
    bool isActiveSelf() const { return m_activeSelf; }
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /// Part of a template: outside the scene, never active, and there to be copied.
    bool isTemplate() const;

    const Ref<Transform>& transform() const { return m_transform; }
    Ref<SceneObject> parent() const;
    List<Ref<SceneObject>> children() const;

    /// The child of that name, or the descendant at a path such as "Reels/Frame", active or not.
    Ref<SceneObject> find(std::string_view path) const;

    /// The first object of that name at any depth below this one, active or not.
    Ref<SceneObject> findDescendant(std::string_view name) const;

    /// On an active object the new component's onCreate() and onEnable() run inside the call.
    template <typename T>
    Ref<T> addComponent()
    {
        const Shared<T> added = makeShared<T>();
        attach(added);
        return added;
    }

    /// By registered class name. An unknown name is logged and gives an empty handle.
    Ref<Component> addComponent(std::string_view typeName);

    // T may be a component class or an interface. Searches go depth first and begin with this object.

    template <typename T>
    Ref<T> component() const
    {
        return firstOf<T>(Scope::Self);
    }

    template <typename T>
    Ref<T> componentOrAdd()
    {
        const Ref<T> existing = component<T>();
        return existing ? existing : addComponent<T>();
    }

    template <typename T>
    List<Ref<T>> components() const
    {
        return allOf<T>(Scope::Self);
    }

    template <typename T>
    Ref<T> componentInChildren(Include include = Include::Active) const
    {
        return firstOf<T>(include == Include::Active ? Scope::ActiveChildren : Scope::AllChildren);
    }

    template <typename T>
    List<Ref<T>> componentsInChildren(Include include = Include::Active) const
    {
        return allOf<T>(include == Include::Active ? Scope::ActiveChildren : Scope::AllChildren);
    }

    template <typename T>
    Ref<T> componentInParents() const
    {
        return firstOf<T>(Scope::Parents);
    }

    /// The first component of the registered class of that name, or of one derived from it.
    Ref<Component> component(std::string_view typeName) const;

    /// In order, the transform first.
    const List<Shared<Component>>& allComponents() const { return m_components; }

    /// Calls the described method of that name on each component that has one, and tells whether any had.
    bool sendMessage(std::string_view method, const Value& argument = {});

    /// The same, for this object and its active descendants, or for this object and its ancestors.
    bool broadcastMessage(std::string_view method, const Value& argument = {});
    bool sendMessageUpwards(std::string_view method, const Value& argument = {});

private:
    friend class Copier;
    friend class Transform;
    friend class World;

    enum class Scope { Self, ActiveChildren, AllChildren, Parents };
    using Cast = void* (*)(Component*);

    explicit SceneObject(std::string name);

    template <typename T>
    static void* castTo(Component* component)
    {
        return dynamic_cast<T*>(component);
    }

    template <typename T>
    Ref<T> firstOf(Scope scope) const
    {
        const List<Handle> found = search(castTo<T>, scope, 1);
        return found.empty() ? nullptr : Ref<T>(found[0].lifetime(), static_cast<T*>(found[0].address()));
    }

    template <typename T>
    List<Ref<T>> allOf(Scope scope) const
    {
        List<Ref<T>> typed;
        for (const Handle& found : search(castTo<T>, scope, -1))
            typed.emplace_back(found.lifetime(), static_cast<T*>(found.address()));
        return typed;
    }

    List<Handle> search(Cast cast, Scope scope, int limit) const;
    void collect(Cast cast, Scope scope, int limit, List<Handle>& found) const;
    void attach(const Shared<Component>& component);

    /// Brings isActive() up to date down the tree, then gives the components their callbacks.
    void refreshActive();
    void propagateActive(List<Shared<Component>>& affected);

    std::string m_name;
    std::string m_tag;
    Ref<Transform> m_transform;
    List<Shared<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_isTemplateRoot = false;
    bool m_keptAcrossLoads = false;
    bool m_dying = false;
};

/// A copy of the object and its descendants, named "<name>(Clone)". References among them point to the copies.
/// It keeps the original's local position, rotation and scale, and its creation callbacks run inside the call.
Ref<SceneObject> instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = nullptr);

/// These take effect at the end of the frame, after the delay in game time. An empty handle is ignored.
void destroy(const Ref<SceneObject>& object, float delay = 0);
void destroy(const Ref<Component>& component, float delay = 0);

/// Handles go dead inside the call, though the memory stays until the end of the frame.
void destroyNow(const Ref<SceneObject>& object);
void destroyNow(const Ref<Component>& component);

} // namespace platform
