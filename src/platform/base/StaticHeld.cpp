#include "platform/base/StaticHeld.h"

#include <algorithm>

namespace platform {

namespace {

// Built on first use, so that it is there for the static handles of every file, whatever their order.
List<Handle*>& handles()
{
    static List<Handle*> all;
    return all;
}

} // namespace

void enlistStaticHeld(Handle& handle)
{
    handles().push_back(&handle);
}

void delistStaticHeld(Handle& handle)
{
    List<Handle*>& all = handles();
    if (const auto place = std::ranges::find(all, &handle); place != all.end()) {
        *place = all.back();
        all.pop_back();
    }
}

const List<Handle*>& staticHeldHandles()
{
    return handles();
}

int letGoOfDestroyedStaticTargets()
{
    int emptied = 0;
    // Letting go may run a target's destructor, which may set or make static handles: walk by index.
    for (int i = 0; i < handles().count(); ++i) {
        Handle& handle = *handles()[i];
        if (handle.isSet() && !handle) {
            handle = Handle();
            ++emptied;
        }
    }
    return emptied;
}

} // namespace platform
