#include "games/duckdyn02/DuckDyn02.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn02, SlotBaseGame);

namespace {

constexpr const char* machineKey = "duckdyn02";

} // namespace

void DuckDyn02::describe(Description<DuckDyn02>&) {}

void DuckDyn02::onCreate()
{
    SlotBaseGame::onCreate();
    buildMajorForcedKeys(machineKey, 517);
}

void DuckDyn02::touchKey(KeyCode keyCode)
{
    // Outside debug mode the testers' keys do nothing at all, not even the base game's.
    touchMajorKeys(*this, keyCode);
}

} // namespace casino
