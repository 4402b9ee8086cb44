/*
 * Owns a component's routines from launch to removal. launch() runs a routine to its first yield
 * and only then puts it in m_coroutines, which lateUpdate() walks once a frame to step each
 * routine and drop the finished ones. Stopping, disabling and destroying work on that same list.
 * Code that can change the list while walking it goes over a copy, or by index.
 */
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RuxoCoroutineBehaviour, Component);

Shared<RuxoCoroutine> RuxoCoroutineBehaviour::StartCoroutine(Routine routine)
{
    return StartCoroutine(std::string(), std::move(routine));
}

Shared<RuxoCoroutine> RuxoCoroutineBehaviour::StartCoroutine(std::string name, Routine routine)
{
    auto coroutine = makeShared<RuxoCoroutine>(this, std::move(name), std::move(routine));
    launch(coroutine);
    return coroutine;
}

Shared<RuxoCoroutine> RuxoCoroutineBehaviour::StartCoroutine(const std::string& methodName, const Value& argument)
{
    return StartCoroutine(methodName, bodyOf(methodName, argument));
}

void RuxoCoroutineBehaviour::launch(const Shared<RuxoCoroutine>& coroutine)
{
    // The first step runs arbitrary code that may drop the last other handle to this component,
    // which addCoroutine() still needs.
    const Held<RuxoCoroutineBehaviour> pinned = this;
    // A routine that throws here never reaches the list. One that ends here is still added, and
    // the next lateUpdate() removes it.
    coroutine->start();
    addCoroutine(coroutine);
}

Routine RuxoCoroutineBehaviour::bodyOf(const std::string& methodName, const Value& argument)
{
    const ComponentType* type = componentType();
    std::optional<Routine> body = type ? type->call(*this, methodName, argument) : std::nullopt;
    // No value means that the call found no such method; an empty body means that the method is
    // not a routine. Both are faults here.
    if (!body || !*body)
        throw Fault(typeName(typeid(*this)) + " describes no routine \"" + methodName + "\"");
    return std::move(*body);
}

// Routines started through callMethod() thereby join m_coroutines instead of the world's
// scheduler, so they can be found, paused and stopped by name here.
void RuxoCoroutineBehaviour::startNamedRoutine(Routine body, std::string name)
{
    StartCoroutine(std::move(name), std::move(body));
}

void RuxoCoroutineBehaviour::StopCoroutine(std::string_view name)
{
    // The lookup returns a list of its own, so StopCoroutine() can take entries out of
    // m_coroutines during the loop.
    for (const Shared<RuxoCoroutine>& coroutine : coroutineLookup(name))
        StopCoroutine(coroutine);
}

void RuxoCoroutineBehaviour::StopCoroutine(Shared<RuxoCoroutine> coroutine)
{
    if (!coroutine)
        return;
    // The awaited routine may run on another component, so it is stopped through its own target.
    // This repeats down the chain until a routine waits for something that is no routine.
    const Shared<RuxoCoroutine> awaited = coroutine->current().awaited.as<RuxoCoroutine>();
    if (awaited && awaited->target)
        awaited->target->StopCoroutine(awaited);
    // The body is discarded only if this component held the routine.
    if (m_coroutines.remove(coroutine))
        coroutine->subRoutines.discard();
}

void RuxoCoroutineBehaviour::StopAllCoroutines()
{
    // One call can remove several routines, when one waits for another on this component, so the
    // front is taken afresh each time.
    while (!m_coroutines.empty())
        StopCoroutine(m_coroutines.front());
}

bool RuxoCoroutineBehaviour::hasCoroutine(std::string_view name) const
{
    return !coroutineLookup(name).empty();
}

void RuxoCoroutineBehaviour::pauseCoroutine(std::string_view name)
{
    for (const Shared<RuxoCoroutine>& coroutine : coroutineLookup(name))
        coroutine->setPaused(true);
}

void RuxoCoroutineBehaviour::resumeCoroutine(std::string_view name)
{
    for (const Shared<RuxoCoroutine>& coroutine : coroutineLookup(name))
        coroutine->setPaused(false);
}

List<Shared<RuxoCoroutine>> RuxoCoroutineBehaviour::coroutineLookup(std::string_view name) const
{
    List<Shared<RuxoCoroutine>> named;
    for (const Shared<RuxoCoroutine>& coroutine : m_coroutines) {
        // Routines started without a name all have the empty one, so it matches none of them
        // rather than all.
        if (!name.empty() && coroutine->name == name)
            named.push_back(coroutine);
    }
    return named;
}

List<Shared<RuxoCoroutine>> RuxoCoroutineBehaviour::operator[](std::string_view name) const
{
    if (!hasCoroutine(name))
        throw Fault("No routine is running under the name \"" + std::string(name) + "\"");
    return coroutineLookup(name);
}

void RuxoCoroutineBehaviour::addCoroutine(Shared<RuxoCoroutine> coroutine)
{
    // A destroyed component steps nothing, and the routine's frame would hold it for ever.
    if (isDestroyed())
        coroutine->subRoutines.discard();
    else
        m_coroutines.push_back(std::move(coroutine));
}

void RuxoCoroutineBehaviour::removeCoroutine(const Shared<RuxoCoroutine>& coroutine)
{
    m_coroutines.remove(coroutine);
}

void RuxoCoroutineBehaviour::lateUpdate()
{
    // This runs in every frame for every behaviour, and most have no routine running. The stepping stands apart because
    // its locals would give each of those calls a stack frame that the address sanitizer sets up and poisons.
    static constexpr auto stepRoutines = [](List<Shared<RuxoCoroutine>>& coroutines) __attribute__((noinline)) {
        // The list may change under the pass: a routine started by one of these is stepped in this pass too.
        for (int index = 0; index < coroutines.count(); ++index) {
            // The handle is a copy, because the step may take the routine off the list and the
            // code below still uses it.
            const Shared<RuxoCoroutine> coroutine = coroutines[index];
            try {
                coroutine->update(Time::delta());
            } catch (const std::exception& exception) {
                logException(exception, "a routine of " + coroutine->className());
            }
            // update() marks a routine that threw as finished, so it leaves the list here as well.
            if (coroutine->isFinished()) {
                coroutine->subRoutines.discard();
                // Removal moves the later entries down by one: with index 2 removed, the old entry
                // 3 stands at 2, and stepping back makes the loop visit it. If the routine was no
                // longer listed, the index stays.
                if (coroutines.remove(coroutine))
                    --index;
            }
        }
    };
    if (!m_coroutines.empty())
        stepRoutines(m_coroutines);
}

void RuxoCoroutineBehaviour::onEnable()
{
    // Only the routines that onDisable() paused go on; those paused by pauseCoroutine() before
    // that stay paused.
    for (const Shared<RuxoCoroutine>& coroutine : std::exchange(pausedCoroutines, {}))
        coroutine->setPaused(false);
}

void RuxoCoroutineBehaviour::onDisable()
{
    pausedCoroutines.clear();
    // Routines that are already paused are left out, so that onEnable() does not resume them.
    for (const Shared<RuxoCoroutine>& coroutine : List(m_coroutines)) {
        if (!coroutine->paused()) {
            coroutine->setPaused(true);
            pausedCoroutines.push_back(coroutine);
        }
    }
}

void RuxoCoroutineBehaviour::releaseOwned()
{
    pausedCoroutines.clear();
    // m_coroutines is emptied before the bodies are discarded, so nothing that a discard sets off
    // can change the list being walked.
    for (const Shared<RuxoCoroutine>& coroutine : std::exchange(m_coroutines, {}))
        coroutine->subRoutines.discard();
}

} // namespace casino
