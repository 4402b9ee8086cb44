/*
 * Reinitializes the game's state and only then loads the startup scene, so that scene begins on
 * state already put back.
 */
#include "app/lifecycle/DestructionScript.h"

#include "app/Glb.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DestructionScript, RuxoCoroutineBehaviour);

void DestructionScript::onStart()
{
    Glb::reinitializeGame();
    logInfo("Done destroying, lets load up the startup scene.");
    Scenes::load(Glb::STARTUP_LOGIC_SCENE);
}

} // namespace casino
