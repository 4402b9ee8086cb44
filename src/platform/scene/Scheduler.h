/*
 * Declares the queue of delayed calls and routines, which is stepped at two points of a frame:
 * once for ordinary waits and once for those that last to the end of the frame.
 */
#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Runs the delayed calls and the routines of plain components.
class Scheduler {
public:
    struct Call {
        // Null once the call is cancelled or has been made for the last time.
        Ref<Component> owner;
        // When empty, action is run instead.
        std::string method;
        Delegate<void()> action;
        float time = 0;

        /// Zero for a call that is made once.
        float interval = 0;
    };

    void add(Call call) { m_calls.push_back(std::move(call)); }
    bool hasCall(const Component& owner, std::string_view method) const;
    void cancelCalls(const Component& owner, std::string_view method);
    void runDueCalls();

    Shared<RunningRoutine> start(Component& owner, Routine body, std::string name);
    static void stop(RunningRoutine& routine);
    void stopRoutines(const Component& owner, std::string_view name);
    void stopRoutinesOfInactive();
    void stepRoutines() { step(false); }
    void stepEndOfFrameRoutines() { step(true); }

    void clear();

private:
    struct Entry {
        Shared<RunningRoutine> routine;
        // The frame in which the routine was started or last polled, which keeps ordinary steps to
        // one a frame.
        int lastFrame;
    };

    void step(bool atEndOfFrame);
    static void advance(RunningRoutine& routine);

    List<Call> m_calls;
    List<Entry> m_routines;
};

} // namespace platform
