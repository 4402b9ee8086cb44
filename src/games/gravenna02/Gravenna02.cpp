/*
 * Fills in the sounds, timings and scenery switches of a sliding transition, while the base class
 * decides when each override runs. hideForFreeSpins and showAfterBonus work as a pair on the same
 * two objects, the overlay's jackpot anchor and the mist. Anything added to one needs its
 * counterpart in the other, or it stays hidden after the bonus.
 */
#include "games/gravenna02/Gravenna02.h"

#include "lobby/overlay/Overlay.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gravenna02, SlidingTransitionBaseGame);

void Gravenna02::describe(Description<Gravenna02>& type)
{
    type.field("mist", &Gravenna02::mist);
}

Gravenna02::Gravenna02()
    : SlidingTransitionBaseGame({.slideTime = TRANSITION_SLIDE_TIME, .wingExpandTime = WING_EXPAND_TIME})
{
}

void Gravenna02::onCreate()
{
    SlidingTransitionBaseGame::onCreate();
    buildForcedOutcomes("gravenna02", {630, 631, 632, 633, 636, 637});
}

void Gravenna02::onOtherBonus()
{
    Audio::play(GRAVEYARD_BONUS_SOUND);
}

void Gravenna02::beforeBonusEffects()
{
    Audio::play(FREESPIN_BONUS_SOUND);
}

void Gravenna02::startTransition()
{
    Audio::play(INTRO_SOUND, 0);
    Audio::switchMusicKey(FREESPIN_MUSIC, -1);
}

void Gravenna02::hideForFreeSpins()
{
    // A missing overlay or anchor skips only this step; the mist is still handled below.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->jackpotMysteryAnchor)
        overlay->jackpotMysteryAnchor->setActive(false);
    if (mist)
        mist->setActive(false);
}

void Gravenna02::showAfterBonus()
{
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->jackpotMysteryAnchor)
        overlay->jackpotMysteryAnchor->setActive(true);
    if (mist)
        mist->setActive(true);
}

} // namespace casino
