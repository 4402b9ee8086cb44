#pragma once

#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

/// A machine's bonus portal, played in the machine itself. A test ends with `finish`: the client's balance is the
/// server's, and nothing was warned.
class MachinePortalTest : public GameTest {
public:
    /// Opens the machine as a player would.
    void openToPlay(const std::string& machine)
    {
        startToLobby();
        openMachine(machine);
        waitUntilIdle();
    }

    /// Opens the portal on a spin that won none of its bonuses: the portal says that its data is not as expected and
    /// ends without starting a bonus.
    void expectAPortalWithoutItsBonusesToEndAlone(const std::string& machine)
    {
        openToPlay(machine);
        spinALoss(machine);
        expectError("terminating the portal");
        SlotBaseGame::instance()->getCurrentOutcome()->isPortal = true;
        BonusGameManager::instance()->create("portal");
        BonusGameManager::instance()->show(SlotBaseGame::instance()->getCurrentOutcome());
        waitUntilIdle(30);
        EXPECT_FALSE(FreeSpinGame::instance());
        EXPECT_FALSE(ChallengeGame::instance());
        EXPECT_NE(log.take().find("terminating the portal"), std::string::npos);
        finish();
    }

    void finish()
    {
        waitUntilIdle();
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        log.expectNoWarnings();
    }

    LogRecorder log;
};

} // namespace casino
