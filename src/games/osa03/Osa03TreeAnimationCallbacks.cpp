/*
 * Holds the flag by which the tree tells Osa03Pickem::updateTreeApple that the apple may fly.
 */
#include "games/osa03/Osa03TreeAnimationCallbacks.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Osa03TreeAnimationCallbacks, RuxoCoroutineBehaviour);

void Osa03TreeAnimationCallbacks::describe(Description<Osa03TreeAnimationCallbacks>& type)
{
    type.field("treeApple", &Osa03TreeAnimationCallbacks::treeApple)
        .method("flagThrowIsReady", &Osa03TreeAnimationCallbacks::flagThrowIsReady)
        .method("treeReloadBeginCallback", &Osa03TreeAnimationCallbacks::treeReloadBeginCallback);
}

// Clears the flag, so that the next throw waits for its own signal, and shows the apple again.
void Osa03TreeAnimationCallbacks::treeReloadBeginCallback()
{
    _isThrowReady = false;
    if (treeApple)
        treeApple->setActive(true);
}

} // namespace casino
