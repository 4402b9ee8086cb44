#include "games/qorvex02/Qorvex02.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex02, SlotBaseGame);

void Qorvex02::describe(Description<Qorvex02>&) {}

void Qorvex02::onCreate()
{
    SlotBaseGame::onCreate();
    M1_FORCED_OUTCOME = forcedTable("qorvex02", 824, {4, 4, 10, 10, 10});
    M2_FORCED_OUTCOME = forcedTable("qorvex02", 825, {4, 4, 4, 19, 32});
    M3_FORCED_OUTCOME = forcedTable("qorvex02", 826, {4, 4, 15, 14, 31});
    M4_FORCED_OUTCOME = forcedTable("qorvex02", 827, {4, 4, 21, 15, 17});
}

void Qorvex02::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&M1_FORCED_OUTCOME, &M2_FORCED_OUTCOME, &M3_FORCED_OUTCOME, &M4_FORCED_OUTCOME});
}

} // namespace casino
