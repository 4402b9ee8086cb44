#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

namespace {

class QuietVisitTest : public GameTest {
public:
    LogRecorder log;
};

// Warnings are for what went wrong: a new player's ordinary first visit gives none, so that a real one stands out.
TEST_F(QuietVisitTest, ANewPlayersFirstVisitLogsNoWarning)
{
    startToLobby();
    closeDialogs();
    openMachine("ani04");
    for (int round = 0; round < 2; ++round) {
        server.force("ani04", "loss");
        spin();
    }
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
