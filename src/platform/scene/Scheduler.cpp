/*
 * Keeps delayed calls and routines in two lists and runs them once their time has come or their
 * wait is over. Stopping or cancelling only marks an entry, and the run that meets it erases it
 * after its loop, so callbacks may cancel or add freely while a list is being walked. A routine
 * runs to its first yield inside start(), and from then on step() polls its wait and hands it to
 * advance().
 */
#include "platform/scene/Scheduler.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace platform {

static bool matches(const Scheduler::Call& call, const Component& owner, std::string_view method)
{
    // An empty method matches whatever the owner has queued. A cancelled call has no owner and so
    // matches nothing.
    return call.owner == &owner && (method.empty() || call.method == method);
}

bool Scheduler::hasCall(const Component& owner, std::string_view method) const
{
    return std::ranges::any_of(m_calls, [&](const Call& call) { return matches(call, owner, method); });
}

void Scheduler::cancelCalls(const Component& owner, std::string_view method)
{
    for (Call& call : m_calls) {
        if (matches(call, owner, method))
            call.owner = nullptr;
    }
}

void Scheduler::runDueCalls()
{
    // Calls added by a callback lie past this count and wait for the next run.
    const int count = m_calls.count();
    for (int i = 0; i < count; ++i) {
        if (!m_calls[i].owner || m_calls[i].time > Time::gameTime())
            continue;
        // Worked on as a copy, since the callback may add calls and so move the list's storage.
        const Call call = m_calls[i];
        if (call.interval > 0)
            m_calls[i].time = std::max(call.time + call.interval, Time::gameTime());
        else
            m_calls[i].owner = nullptr;

        guarded("a delayed call", [&] {
            if (call.method.empty())
                call.action();
            else if (!call.owner->callMethod(call.method))
                logError("No method \"" + call.method + "\" to call on " + call.owner->sceneObject()->path());
        });
    }
    std::erase_if(m_calls, [](const Call& call) { return !call.owner; });
}

Shared<RunningRoutine> Scheduler::start(Component& owner, Routine body, std::string name)
{
    const auto routine = makeShared<RunningRoutine>();
    routine->m_owner = &owner;
    routine->m_name = std::move(name);
    routine->m_body = std::move(body);
    // Stamped with this frame, so that stepRoutines() does not resume it in the frame it started
    // in.
    m_routines.push_back({routine, Time::frameCount()});
    guarded("a routine", [&] { advance(*routine); });
    return routine;
}

void Scheduler::stop(RunningRoutine& routine)
{
    routine.m_stopped = true;
    routine.m_body.discard();
}

void Scheduler::stopRoutines(const Component& owner, std::string_view name)
{
    for (const Entry& entry : List(m_routines)) {
        if (entry.routine->m_owner == &owner && (name.empty() || entry.routine->m_name == name))
            stop(*entry.routine);
    }
}

void Scheduler::stopRoutinesOfInactive()
{
    for (int i = 0; i < m_routines.count(); ++i) {
        const Shared<RunningRoutine> routine = m_routines[i].routine;
        if (!routine->m_owner || !routine->m_owner->sceneObject()->isActive())
            stop(*routine);
    }
}

void Scheduler::advance(RunningRoutine& routine)
{
    Routine& body = routine.m_body;
    if (body.current().awaited)
        body.current().awaited->endWait();
    try {
        routine.m_done = !body.advance();
    } catch (...) {
        // A routine that threw counts as done, so step() drops it instead of resuming it.
        routine.m_done = true;
        throw;
    }
    if (!routine.m_done && body.current().awaited)
        body.current().awaited->beginWait();
}

void Scheduler::step(bool atEndOfFrame)
{
    const int count = m_routines.count();
    for (int i = 0; i < count; ++i) {
        const Shared<RunningRoutine> routine = m_routines[i].routine;
        if (!routine->m_owner)
            stop(*routine);
        Yield& wait = routine->m_body.current();
        if (routine->m_done || routine->m_stopped || (wait.kind == Yield::Kind::EndOfFrame) != atEndOfFrame)
            continue;
        // Started in frame 7, a routine is first resumed by the ordinary step in frame 8. The
        // end-of-frame step ignores the stamp, so a wait for the end of frame 7 is still met in
        // frame 7.
        if (std::exchange(m_routines[i].lastFrame, Time::frameCount()) == Time::frameCount() && !atEndOfFrame)
            continue;
        guarded("a routine", [&] {
            if (wait.poll(Time::delta()))
                advance(*routine);
        });
    }
    std::erase_if(m_routines, [](const Entry& entry) { return entry.routine->m_done || entry.routine->m_stopped; });
}

void Scheduler::clear()
{
    m_calls.clear();
    for (const Entry& entry : std::exchange(m_routines, {}))
        stop(*entry.routine);
}

} // namespace platform
