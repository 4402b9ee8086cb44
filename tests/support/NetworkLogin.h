#pragma once

#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Launches and logs in through the local social network, as a player who taps its button would, up to the lobby.
inline void logInThroughTheNetwork(GameTest& game)
{
    game.launch();
    game.waitFor("the login screen", [] { return GameTest::isShown("Login Panel") && !Loading::isLoading(); });
    game.tap("Login Panel/Connect");
    game.reachLobby();
    ASSERT_TRUE(SlotsPlayer::isFacebookUser());
}

} // namespace casino
