#include "games/gen11/Gen11.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen11, SlotBaseGame);

void Gen11::describe(Description<Gen11>&) {}

void Gen11::onCreate()
{
    SlotBaseGame::onCreate();
    M1_FORCED_OUTCOME = forcedTable("gen11", 805, {4, 4, 10, 10, 10});
    M2_FORCED_OUTCOME = forcedTable("gen11", 806, {4, 4, 4, 19, 32});
    M3_FORCED_OUTCOME = forcedTable("gen11", 807, {4, 4, 15, 14, 31});
    M4_FORCED_OUTCOME = forcedTable("gen11", 808, {4, 4, 21, 15, 17});
}

void Gen11::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&M1_FORCED_OUTCOME, &M2_FORCED_OUTCOME, &M3_FORCED_OUTCOME, &M4_FORCED_OUTCOME});
}

} // namespace casino
