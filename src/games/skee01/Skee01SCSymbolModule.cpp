/*
 * Gives the respin feature its own sounds and takes the frame object off the screen while the
 * reels are down. The base class drives the two tween hooks; the frame goes at the start of the
 * way down and returns at the end of the way up.
 */
#include "games/skee01/Skee01SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Skee01SCSymbolModule, AlignedReelsStickyRespinsModule);

void Skee01SCSymbolModule::describe(Description<Skee01SCSymbolModule>& type)
{
    type.field("scRevealTemplateZDepth", &Skee01SCSymbolModule::scRevealTemplateZDepth)
        .field("frameAnimationObject", &Skee01SCSymbolModule::frameAnimationObject);
}

void Skee01SCSymbolModule::onCreate()
{
    // The base goes first, so that the names set and cleared below are the ones that last.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterReelsLockSkeeBall";
    SYMBOL_SELECTED_SOUND = "ScatterSelecSymbolDingSkeeBall";
    PAYTABLE_SLIDE_SOUND = "ScatterPayTableEnterSkeeBall";
    PAYTABLE_EXIT_SOUND = "ScatterWildPaytableExitsSkeeBall";
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitSkeeBall";
    SC_SYMBOLS_LAND.clear();
    MATCHED_SYMBOL_LOCKS_SOUND = "ScatterWildPayWinArriveSkeeBall";
    MATCHED_SYMBOL_LOCKS_SOUND_DELAY = 0.366f;
    RESPIN_MUSIC = "ScatterBgSkeeBall";
    GAME_END_VO_SOUND.clear();
    SPARKLE_TRAVEL_SOUND = "ScatterWildPayWinTravel";
    SPARKLE_LAND_SOUND = "ScatterWildPayWinArriveSkeeBall";
    GAME_END_SOUND = "ScatterWildPaytableFinalWinSkeeBall";
    M1_SOUND.clear();
    M2_SOUND.clear();
    M3_SOUND.clear();
}

void Skee01SCSymbolModule::startReelTweenDown()
{
    // Hidden before the base starts the slide, so the frame is not seen over moving reels. The
    // object is optional, and without it the slide runs just the same.
    if (frameAnimationObject)
        frameAnimationObject->setActive(false);
    AlignedReelsStickyRespinsModule::startReelTweenDown();
}

void Skee01SCSymbolModule::endOfReelTweenUp()
{
    if (frameAnimationObject)
        frameAnimationObject->setActive(true);
}

} // namespace casino
