/*
 * Runs scripted scene changes: the base game gives way to the portal, and the portal to the pick
 * game or the free spins. Each public method sets its flag and starts a routine that fires
 * animator triggers, waits a fixed time and then swaps which objects are active. The flags are
 * read by the keys in update, which need the portal to be entered first; a direct call to a public
 * method does not check them.
 */
#include "ui/animation/PirrowsAnimationManager.h"

#include "core/input/Input.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "ui/effects/fades/fadeReels.h"

namespace casino {

REGISTER_COMPONENT(PirrowsAnimationManager, Component);

void PirrowsAnimationManager::describe(Description<PirrowsAnimationManager>& type)
{
    type.method("enterPortal", &PirrowsAnimationManager::enterPortal)
        .method("PickGame", &PirrowsAnimationManager::PickGame)
        .method("Freespins", &PirrowsAnimationManager::Freespins)
        .field("BaseAnim", &PirrowsAnimationManager::BaseAnim)
        .field("GearsAnim", &PirrowsAnimationManager::GearsAnim)
        .field("portalGearsAnim", &PirrowsAnimationManager::portalGearsAnim)
        .field("portalTransAnim", &PirrowsAnimationManager::portalTransAnim)
        .field("portalBaseBG", &PirrowsAnimationManager::portalBaseBG)
        .field("freeSpinsRevealer", &PirrowsAnimationManager::freeSpinsRevealer)
        .field("pickRevealer", &PirrowsAnimationManager::pickRevealer)
        .field("BaseGameBG", &PirrowsAnimationManager::BaseGameBG)
        .field("portal", &PirrowsAnimationManager::portal)
        .field("FreespinsGO", &PirrowsAnimationManager::FreespinsGO)
        .field("pickGame", &PirrowsAnimationManager::pickGame)
        .field("TopUI", &PirrowsAnimationManager::TopUI)
        .field("BottonUI", &PirrowsAnimationManager::BottonUI);
}

void PirrowsAnimationManager::enterPortal()
{
    // Set before the routine starts, so a second key press during its wait does not start it
    // again.
    didEnterPortal = true;
    startRoutine(iEnterPortal());
}

void PirrowsAnimationManager::PickGame()
{
    didEnterPickGame = true;
    startRoutine(iPickGame());
}

void PirrowsAnimationManager::Freespins()
{
    didEnterFreeSpins = true;
    startRoutine(iFreeSpins());
}

void PirrowsAnimationManager::update()
{
    if (Input::GetKeyDown("p") && !didEnterPortal)
        enterPortal();
    if (Input::GetKeyDown("g") && didEnterPortal && !didEnterPickGame)
        PickGame();
    if (Input::GetKeyDown("f") && didEnterPortal && !didEnterFreeSpins)
        Freespins();
    if (Input::GetKeyDown("1"))
        freeSpinsRevealer->setTrigger("Reveal_Fs");
    if (Input::GetKeyDown("2"))
        pickRevealer->setTrigger("Reveal_Pick");
    // Loading the scene anew also brings a new component with its flags false, so the sequence can
    // be played again.
    if (Input::GetKeyDown("r"))
        Scenes::load(Scenes::currentName());
}

Routine PirrowsAnimationManager::iEnterPortal()
{
    TopUI->setActive(false);
    BottonUI->setActive(false);
    fadeReels::instance()->FadeOut();
    GearsAnim->setTrigger("Stop");
    BaseAnim->setTrigger("Portal");
    // The base background stays on under the transition, and is swapped for the portal in one go
    // after it.
    co_yield WaitSeconds{2.5f};
    BaseGameBG->setActive(false);
    portal->setActive(true);
}

Routine PirrowsAnimationManager::iFreeSpins()
{
    portalGearsAnim->setTrigger("Stop");
    portalBaseBG->setBool("Freespins", true);
    // Fired while the portal is still active, since the animator of an inactive object does not
    // run. The wait gives the exit time to show.
    portal->component<Animator>()->setTrigger("FS_Out");
    co_yield WaitSeconds{1};
    portal->setActive(false);
    FreespinsGO->setActive(true);
    // Counted from the swap, so the top UI comes back 5 seconds after the routine began.
    co_yield WaitSeconds{4};
    TopUI->setActive(true);
}

Routine PirrowsAnimationManager::iPickGame()
{
    portalBaseBG->setBool("Pick", true);
    portalGearsAnim->setTrigger("Stop");
    portalTransAnim->setTrigger("DropCurtain");
    portal->component<Animator>()->setTrigger("Out");
    // Keeps the portal on screen while its exit and the curtain play; the pick game then replaces
    // it without a gap.
    co_yield WaitSeconds{3.25f};
    portal->setActive(false);
    pickGame->setActive(true);
}

} // namespace casino
