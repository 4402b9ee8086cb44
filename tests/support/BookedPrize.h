#pragma once

#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "server/Server.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"

#include <functional>
#include <gtest/gtest.h>

namespace casino {

/// Sends a wager to the server while a prize that it booked at the win still waits to be collected, and checks at each
/// frame at which the reels and the server are at rest that the client's balance is the one it expects of the server.
/// Call it inside ASSERT_NO_FATAL_FAILURE.
inline void wagerWhileABookedPrizeWaits(const std::function<void()>& nextFrame, int frameCount = 600)
{
    ASSERT_TRUE(SlotBaseGame::instance()->validateSpin());
    bool didReelsStart = false;
    for (int frame = 0; frame < frameCount; ++frame) {
        nextFrame();
        const bool areReelsStopped = SlotBaseGame::instance()->engine->isStopped();
        didReelsStart = didReelsStart || !areReelsStopped;
        if (didReelsStart && areReelsStopped && !Server::waitingForActionsResponse)
            ASSERT_EQ(SlotsPlayer::instance()->credits->amount, CreditLedger::expected())
                << "The balances part at frame " << frame;
    }
    ASSERT_TRUE(didReelsStart);
}

} // namespace casino
