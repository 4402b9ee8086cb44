/*
 * Builds four forced outcome tables once the base game's own creation has run, and passes them to
 * the number keys in the order in which they are numbered, for touchKey to use.
 */
#include "games/osa05/Osa05.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Osa05, SlotBaseGame);

void Osa05::describe(Description<Osa05>&) {}

void Osa05::onCreate()
{
    SlotBaseGame::onCreate();
    wildOutcome1 = forcedTable("osa05", 639, {2, 2, 31, 38, 33});
    wildOutcome2 = forcedTable("osa05", 639, {2, 2, 2, 38, 33});
    wildOutcome3 = forcedTable("osa05", 639, {2, 2, 2, 7, 12});
    wildOutcome4 = forcedTable("osa05", 639, {2, 2, 2, 7, 2});
}

void Osa05::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&wildOutcome1, &wildOutcome2, &wildOutcome3, &wildOutcome4});
}

} // namespace casino
