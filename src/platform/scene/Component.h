#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <concepts>

namespace platform {

class ComponentType;
class RunningRoutine;
template <typename T>
class Description;

/// A piece of behaviour or data on a scene object. A fault in any of its callbacks is logged, and the frame goes on.
class Component : public Counted {
public:
    static void describe(Description<Component>& type);

    const Ref<SceneObject>& sceneObject() const { return m_object; }
    const Ref<Transform>& transform() const { return m_transform; }

    /// Null for a class that is not registered.
    const ComponentType* componentType() const;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Enabled, on an active object, and so being updated.
    bool isActiveAndEnabled() const { return m_live; }

    template <typename T>
    Ref<T> component() const
    {
        return m_object->component<T>();
    }

    template <typename T>
    Ref<T> componentInChildren(Include include = Include::Active) const
    {
        return m_object->componentInChildren<T>(include);
    }

    template <typename T>
    List<Ref<T>> componentsInChildren(Include include = Include::Active) const
    {
        return m_object->componentsInChildren<T>(include);
    }

    template <typename T>
    Ref<T> componentInParents() const
    {
        return m_object->componentInParents<T>();
    }

    /// Calls a described method, and tells whether there is one. A routine method is started.
    bool callMethod(std::string_view method, const Value& argument = {});

    /// Delayed calls run in game time, whether or not the component is enabled, until it is destroyed.
    void callAfter(float delay, Delegate<void()> call);
    void callAfter(float delay, std::string method);
    void callRepeating(float delay, float interval, std::string method);
    bool isCallPending(std::string_view method) const;

    /// Cancels the calls of that method, or all of them.
    void cancelCalls(std::string_view method = {});

    /// Runs the body to its first yield and then once a frame, after the updates, until it ends or the object is
    /// deactivated.
    Shared<RunningRoutine> startRoutine(Routine body, std::string name = {});
    void stopRoutine(const Shared<RunningRoutine>& routine);

    /// Stops the routines of that name, or all of them.
    void stopRoutines(std::string_view name = {});

    // Whether T, or a class between it and Component, has an update() or lateUpdate() of its own. The frame's passes
    // leave out the classes that have none, since the base's does nothing. An override that is private or protected
    // cannot be named from here, which makes the check fail and so counts it as one, as it should.
    template <typename T>
    static constexpr bool hasOwnUpdate = !requires {
        { &T::update } -> std::same_as<void (Component::*)()>;
    };
    template <typename T>
    static constexpr bool hasOwnLateUpdate = !requires {
        { &T::lateUpdate } -> std::same_as<void (Component::*)()>;
    };

protected:
    /// Once, when the object is first active: after the fields are set, enabled or not.
    virtual void onCreate() {}
    virtual void onEnable() {}

    /// Once, before the first update.
    virtual void onStart() {}
    virtual void update() {}

    /// After every component's update() and after animations.
    virtual void lateUpdate() {}
    virtual void onDisable() {}

    /// Only for a component that had its onCreate().
    virtual void onDestroy() {}

    virtual void onPause(bool paused) {}
    virtual void onQuit() {}

    /// This object or one of its ancestors was given another parent.
    virtual void onParentChanged() {}

    /// Components update in rising order of this, and within it in the order in which they were enabled.
    virtual int updateOrder() const { return 0; }

    /// How a routine method that is called by name gets started.
    virtual void startNamedRoutine(Routine body, std::string name);

    /// After destruction, for every component: the place to drop whatever holds this one in turn.
    virtual void releaseOwned() {}

private:
    friend class Copier;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    void runCallback(void (Component::*callback)());
    void createIfDue();
    void refreshLive();

    Ref<SceneObject> m_object;
    Ref<Transform> m_transform;
    mutable const ComponentType* m_type = nullptr;
    // Where the component stands in each of the world's per-frame passes, or -1 when it is in none.
    int m_updateSlot = -1;
    int m_lateUpdateSlot = -1;
    bool m_enabled = true;
    bool m_created = false;
    bool m_creating = false;
    bool m_started = false;
    bool m_live = false;
    bool m_dying = false;
};

/// A body that Component::startRoutine() is running. Another routine can wait for it.
class RunningRoutine final : public Awaitable {
public:
    bool isDone() const override { return m_done; }

private:
    friend class Scheduler;

    Ref<Component> m_owner;
    std::string m_name;
    Routine m_body;
    bool m_done = false;
    bool m_stopped = false;
};

/// Copies the component's whole object, and gives the copy's counterpart of the component.
Ref<Component> instantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent);

template <typename T, bool Owns>
    requires std::is_base_of_v<Component, T>
Ref<T> instantiate(const TypedHandle<T, Owns>& original, const Ref<Transform>& parent = nullptr)
{
    return instantiateComponent(original, parent).template as<T>();
}

} // namespace platform
