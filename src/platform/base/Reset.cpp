/*
 * Keeps two lists of named functions, one for resets and one for shutdown, each sorted by name as
 * it is filled.
 */
#include "platform/base/Reset.h"

#include <algorithm>

namespace platform {

namespace {

struct Hooks {
    List<ResetHook> reset;
    List<ResetHook> shutdown;
};

Hooks& hooks()
{
    // Built on first use, since hooks register during static initialization, whose order across
    // files is not fixed.
    static Hooks all;
    return all;
}

bool insertByName(List<ResetHook>& list, ResetHook hook)
{
    // Equal names keep the order in which they were added.
    const auto place = std::ranges::upper_bound(list, hook.className, {}, &ResetHook::className);
    list.insert(place, std::move(hook));
    return true;
}

} // namespace

const List<ResetHook>& resetHooks()
{
    return hooks().reset;
}

const List<ResetHook>& shutdownHooks()
{
    return hooks().shutdown;
}

bool addResetHook(const char* className, void (*reset)())
{
    return insertByName(hooks().reset, {className, reset});
}

bool addShutdownHook(const char* name, void (*reset)())
{
    return insertByName(hooks().shutdown, {name, reset});
}

} // namespace platform
