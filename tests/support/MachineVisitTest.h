#pragma once

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

/// A machine played as a player would, in which a warning on the way is a fault.
class MachineVisitTest : public GameTest {
public:
    void TearDown() override
    {
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << "a warning in play:\n" << warnings;
        GameTest::TearDown();
    }

    void enter(const std::string& key)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    LogRecorder log;
};

} // namespace casino
