#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"

#include <utility>

namespace platform {

/// Lists each StaticHeld handle, so that the ones whose target is gone can be let go of all in one place.
void enlistStaticHeld(Handle& handle);
void delistStaticHeld(Handle& handle);

/// Every StaticHeld handle in the program, set or not.
const List<Handle*>& staticHeldHandles();

/// Empties each StaticHeld handle whose target is destroyed, so that its memory and all it holds are freed. A game
/// reset and the end of an engine call it, once every reset hook has run; it returns how many it emptied.
int letGoOfDestroyedStaticTargets();

/// A static handle to the one object of its kind that is running: the lobby, the machine, a dialog that others look
/// up. It is a Held handle, so callers may still read a destroyed target's fields until the next one is set; but that
/// keeps the target's memory, so a game reset lets go of it once its target is gone, and nothing of one session is
/// kept for the next.
template <typename T>
class StaticHeld : public Held<T> {
public:
    StaticHeld() { enlistStaticHeld(*this); }
    StaticHeld(const StaticHeld& other)
        : Held<T>(other)
    {
        enlistStaticHeld(*this);
    }
    ~StaticHeld() { delistStaticHeld(*this); }

    StaticHeld& operator=(const StaticHeld& other) = default;
    StaticHeld& operator=(Held<T> target)
    {
        Held<T>::operator=(std::move(target));
        return *this;
    }
};

} // namespace platform
