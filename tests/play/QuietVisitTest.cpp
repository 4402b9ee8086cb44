#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

namespace {

class QuietVisitTest : public GameTest {
public:
    static bool isIdle()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        return game && !game->isGameBusy() && SpinPanel::instance()->isButtonsEnabled && !ToDoList::hasTask()
            && !Dialog::isShowing();
    }

    LogRecorder log;
};

// Warnings are for what went wrong: a new player's ordinary first visit gives none, so that a real one stands out.
TEST_F(QuietVisitTest, ANewPlayersFirstVisitLogsNoWarning)
{
    startToLobby();
    closeDialogs();
    openMachine("ani04");
    for (int spin = 0; spin < 2; ++spin) {
        waitFor("the machine", isIdle);
        server.force("ani04", "loss");
        tap("Go/Spin");
        seconds(1);
    }
    waitFor("the spins to end", isIdle);
    tap("Bar/Paytable");
    seconds(1);
    while (textOf("Paytables/Subhead") != "Legal") {
        tap("Paytables/Next");
        seconds(1);
    }
    closeDialogs();
    returnToLobby();
    EXPECT_EQ(log.take(), "");
}

} // namespace

} // namespace casino
