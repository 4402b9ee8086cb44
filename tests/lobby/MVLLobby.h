#pragma once

#include "lobby/MainLobby.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "tests/support/SceneTest.h"

namespace casino {

/// Puts the other edition's paged lobby in the place of the game's own list, as a test of that edition's lobby needs:
/// the game builds only its own.
inline void swapInTheMVLLobby(SceneTest& test)
{
    destroy(MainLobby::instance()->sceneObject());
    test.seconds(0.1);
    instantiate(Templates::load("Templates/Lobby/Lobby Main Panel MVL"));
}

} // namespace casino
