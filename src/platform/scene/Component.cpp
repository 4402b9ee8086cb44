/*
 * Manages a component's life and its links to the world. createIfDue() runs onCreate() once the
 * object is active; refreshLive() then works out whether the component is live, enters it in the
 * world's lists or takes it out, and tells it so. Delayed calls and routines go to the current
 * world's scheduler with this component as owner. Callbacks run through runCallback(), which logs
 * standard exceptions.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/engine/Time.h"
#include "platform/scene/World.h"
#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(Component, Counted);

void Component::describe(Description<Component>& type)
{
    type.field("enabled", &Component::m_enabled);
}

const ComponentType* Component::componentType() const
{
    // Only a type that was found is cached; an unregistered class is looked up again on each call.
    if (!m_type)
        m_type = ComponentType::find(typeid(*this));
    return m_type;
}

void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshLive();
}

bool Component::callMethod(std::string_view method, const Value& argument)
{
    const ComponentType* type = componentType();
    std::optional<Routine> body = type ? type->call(*this, method, argument) : std::nullopt;
    if (body && *body)
        startNamedRoutine(std::move(*body), std::string(method));
    // True for a plain method too: it gives a value with an empty body, and there is then nothing
    // to start.
    return body.has_value();
}

void Component::callAfter(float delay, Delegate<void()> call)
{
    World::current().scheduler.add({.owner = this, .action = std::move(call), .time = Time::gameTime() + delay});
}

void Component::callAfter(float delay, std::string method)
{
    // An interval of 0 stands for a single call.
    callRepeating(delay, 0, std::move(method));
}

void Component::callRepeating(float delay, float interval, std::string method)
{
    World::current().scheduler.add(
        {.owner = this, .method = std::move(method), .time = Time::gameTime() + delay, .interval = interval});
}

bool Component::isCallPending(std::string_view method) const
{
    return World::current().scheduler.hasCall(*this, method);
}

void Component::cancelCalls(std::string_view method)
{
    World::current().scheduler.cancelCalls(*this, method);
}

Shared<RunningRoutine> Component::startRoutine(Routine body, std::string name)
{
    // Only the object has to be active; a disabled component may still start routines. Callers
    // must expect null.
    if (!m_object->isActive()) {
        logError("A routine cannot start on the inactive object " + m_object->path());
        return nullptr;
    }
    return World::current().scheduler.start(*this, std::move(body), std::move(name));
}

void Component::stopRoutine(const Shared<RunningRoutine>& routine)
{
    if (routine)
        Scheduler::stop(*routine);
}

void Component::stopRoutines(std::string_view name)
{
    World::current().scheduler.stopRoutines(*this, name);
}

void Component::startNamedRoutine(Routine body, std::string name)
{
    startRoutine(std::move(body), std::move(name));
}

// Kept out of runCallback, which runs for every live component twice a frame: the texts built here would give it a
// stack frame of its own, which the address sanitizer sets up and poisons at every call.
[[gnu::noinline]] static void logCallbackFault(const Component& component, const std::exception& exception)
{
    const Ref<SceneObject>& object = component.sceneObject();
    logException(exception, typeName(typeid(component)) + (object ? " on " + object->path() : ""));
}

void Component::runCallback(void (Component::*callback)())
{
    try {
        (this->*callback)();
    } catch (const std::exception& exception) {
        logCallbackFault(*this, exception);
    }
}

void Component::createIfDue()
{
    if (m_created || m_dying || !m_object->isActive())
        return;
    // Set before the callback, so that onCreate() runs once even if it throws or leads back here.
    m_created = true;
    // While this is set, refreshLive() cannot make the component live, so onEnable() never runs
    // inside onCreate(). A refreshLive() has to follow for it to go live.
    m_creating = true;
    runCallback(&Component::onCreate);
    m_creating = false;
}

void Component::refreshLive()
{
    // A component that disables itself in onCreate() stays at false throughout, so it gets neither
    // onEnable() nor onDisable().
    const bool live = m_enabled && m_created && !m_creating && !m_dying && m_object->isActive();
    // The new state is stored before the callback. If onEnable() disables the component, the
    // nested call sees it as live, removes it from the world and runs onDisable() before
    // onEnable() returns.
    if (std::exchange(m_live, live) == live)
        return;
    if (live)
        World::current().addLive(*this);
    else
        World::current().removeLive(*this);
    runCallback(live ? &Component::onEnable : &Component::onDisable);
}

} // namespace platform
