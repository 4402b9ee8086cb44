#include "tests/support/DailyBonusGuide.h"

#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

void expectNoDailyBonusGuideAfterASpin(GameTest& test, const std::string& machine)
{
    LogRecorder log;
    test.openMachine(machine);
    test.spinALoss(machine);
    test.returnToLobby();
    test.closeDialogs();
    // The guide waits for nothing to be going on in the lobby.
    test.seconds(5);
    log.expectNoWarnings("back in the lobby after a spin");
}

} // namespace casino
