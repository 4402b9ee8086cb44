/*
 * Adds this machine's bonus celebration and free spin music to the sliding transition base game.
 * Bonus symbols are animated and awaited, visible symbols change to their acquired look, and
 * flattened versions follow after the effects. The flag set in startTransition makes the base
 * restore the scenery afterwards.
 */
#include "games/calvenne01/Calvenne01.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/cascade/BonusScreenSlides.h"

namespace casino {

REGISTER_COMPONENT(Calvenne01, SlidingTransitionBaseGame);

void Calvenne01::describe(Description<Calvenne01>&) {}

Calvenne01::Calvenne01()
    : SlidingTransitionBaseGame({.slideTime = TRANSITION_SLIDE_TIME, .wingExpandTime = WING_EXPAND_TIME})
{
}

void Calvenne01::onCreate()
{
    SlidingTransitionBaseGame::onCreate();
    buildForcedOutcomes("calvenne01", {706, 707, 708, 709, 710, 711});
}

Routine Calvenne01::playBonusAcquiredEffects()
{
    const bool isBonus = outcome && outcome->isBonus();
    if (isBonus) {
        Audio::play(BonusScreenSlides::hasWonFreeSpins() ? FREESPIN_BONUS_SOUND : OTHER_BONUS_SOUND);
        co_yield StartCoroutine(playBNAnimation());
    }
    const SlotEngine::Reels reels = engine->getReelArray();
    // Runs without a bonus too. A symbol changes only if its name plus the suffix has symbol info;
    // others stay as they are.
    for (int reel = 0; reel < reels.count(); ++reel) {
        for (const Shared<SlotSymbol>& symbol : engine->getVisibleSymbolsAt(reel, -1)) {
            const std::string acquired = symbol->name + ACQUIRED_SUFFIX;
            if (findSymbolInfo(acquired))
                symbol->mutateTo(acquired, {}, true, true, false);
        }
    }
    if (!isBonus)
        co_return;
    // This second pass resets the counters, which is possible because the first pass has been
    // waited out.
    co_yield StartCoroutine(playBNAnimation());
    isBonusOutcomePlayed = true;
}

Routine Calvenne01::playBNAnimation()
{
    numFinishedBonusSymbolAnims = 0;
    numStartedBonusSymbolAnims = 0;
    // Each reel of the sliding layer says how many of its symbols it animates, so a reel that shows none holds
    // nothing up.
    if (reelLayers.hasIndex(1)) {
        for (const Shared<SlotReel>& reel : reelLayers[1]->getReelArray()) {
            if (reel)
                numStartedBonusSymbolAnims +=
                    reel->animateBonusSymbols({this, &Calvenne01::onBonusSymbolAnimationDone});
        }
    }
    // Compared only after all reels have started, so an animation that ends early cannot finish
    // the wait too soon. With none started, 0 < 0 fails and the routine ends at once.
    while (numFinishedBonusSymbolAnims < numStartedBonusSymbolAnims)
        co_yield nextFrame;
}

void Calvenne01::onBonusSymbolAnimationDone(Shared<SlotSymbol>)
{
    ++numFinishedBonusSymbolAnims;
}

void Calvenne01::afterBonusEffects()
{
    forEachSymbol([](const Shared<SlotSymbol>& symbol) {
        if (symbol->isBonusSymbol())
            symbol->mutateToFlattenedVersion({}, true, true, false);
    });
}

void Calvenne01::startTransition()
{
    // Read by shouldRestoreAfterBonus and cleared in afterRestore, so one transition leads to one
    // restore.
    didFreeSpinTransition = true;
    Audio::switchMusicKey(FREESPIN_MUSIC, -1);
    Audio::playMusic(INTRO_MUSIC, 0, 0, false);
}

} // namespace casino
