/*
 * Collects teardown steps from Teardown constructors in one process-wide table and runs them at
 * shutdown.
 */
#include "sdk/util/Teardown.h"

#include "platform/base/Reset.h"
#include "sdk/util/Action.h"

#include <map>

namespace sdk {

namespace {

std::multimap<Teardown::Stage, void (*)()>& steps()
{
    // Built on first use, because a global Teardown in another source file may register before
    // this file's own globals exist.
    static std::multimap<Teardown::Stage, void (*)()> registered;
    return registered;
}

} // namespace

REGISTER_SHUTDOWN(Teardown::runAll);

Teardown::Teardown(Stage stage, void (*step)())
{
    steps().emplace(stage, step);
}

void Teardown::runAll()
{
    // The map sorts by stage and keeps insertion order within one. Steps stay registered, so a
    // later shutdown runs them again.
    for (const auto& [stage, step] : steps())
        runGuarded("A teardown step", step);
}

} // namespace sdk
