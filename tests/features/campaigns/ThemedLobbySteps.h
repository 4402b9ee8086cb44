#pragma once

#include "features/campaigns/VOZLobby.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Starts the game to a quiet lobby and goes into the themed lobby through its portal tile, as a player taps it, up to
/// the end of the themed lobby's intro.
inline void enterThemedLobby(GameTest& test)
{
    test.startToLobby();
    test.closeDialogs();
    test.waitFor("the portal tile", [&test] {
        return LobbyOptionButtonVOZ::instance() && test.canTap(LobbyOptionButtonVOZ::instance()->sceneObject());
    });
    test.tap(LobbyOptionButtonVOZ::instance()->sceneObject());
    test.waitFor("the themed lobby's intro", [] { return VOZLobby::instance() && VOZLobby::didFinishIntro; });
}

} // namespace casino
