#pragma once

#include "core/Prelude.h"

namespace casino {

/// How long what waits for a tap stands while a run of autospins goes on, before it goes on by itself: a dialog
/// closes as its close would, a bonus's choice is made as a tap would make it. A player who left the run to itself
/// is not there to tap.
class AutospinIdle {
public:
    /// Whether the base game still has autospins to run and the idle time has passed since `since`, a time of
    /// `Time::realTime()`. Never with the idle time set to nothing.
    static bool hasPassedSince(float since);
    /// The pick made for the player once the wait has passed: one of the objects still shown, at random, or none if
    /// none is.
    static Ref<SceneObject> pickAmong(const List<Ref<SceneObject>>& objects);

    /// Starts the wait now.
    void restart();
    bool hasPassed() const { return hasPassedSince(since); }
    /// For a wait asked every frame: it starts afresh each time `isWaiting` turns true, and has passed only while it
    /// holds.
    bool hasPassedWhile(bool isWaiting);

private:
    float since = 0;
    bool wasWaiting = false;
};

} // namespace casino
