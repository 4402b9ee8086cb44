#include "games/duckdyn02/DuckDyn02.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "platform/input/KeyCode.h"
#include "platform/templates/Description.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn02, SlotBaseGame);

namespace {

constexpr const char* machineKey = "duckdyn02";

} // namespace

void DuckDyn02::describe(Description<DuckDyn02>&) {}

void DuckDyn02::onCreate()
{
    SlotBaseGame::onCreate();
    M1_FORCED_OUTCOME[machineKey] = makeShared<ForcedOutcome>(517, List<int>{4, 4, 10, 10, 10});
    M2_FORCED_OUTCOME[machineKey] = makeShared<ForcedOutcome>(518, List<int>{4, 4, 4, 19, 32});
    M3_FORCED_OUTCOME[machineKey] = makeShared<ForcedOutcome>(519, List<int>{4, 4, 15, 14, 31});
    M4_FORCED_OUTCOME[machineKey] = makeShared<ForcedOutcome>(520, List<int>{4, 4, 21, 15, 17});
}

void DuckDyn02::touchKey(KeyCode keyCode)
{
    // Outside debug mode the testers' keys do nothing at all, not even the base game's.
    if (!Data::debugMode)
        return;
    SlotBaseGame::touchKey(keyCode);
    const ForcedOutcomeTable* tables[] = {
        &M1_FORCED_OUTCOME, &M2_FORCED_OUTCOME, &M3_FORCED_OUTCOME, &M4_FORCED_OUTCOME};
    const int major = static_cast<int>(keyCode) - static_cast<int>(KeyCode::Alpha1);
    if (major < 0 || major >= 4)
        return;
    forceOutcome(*tables[major]);
    DevGUI::setIsActive(false);
}

} // namespace casino
