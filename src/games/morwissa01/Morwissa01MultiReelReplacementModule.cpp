/*
 * Plays banners over the reels that a mutation turns wild, while the reels still spin, and changes
 * the symbols beneath them. executePreReelsStopSpinning starts a routine per reel and holds the
 * stop until the flags in wdBannersPlaying are down; the symbols on those reels are later told to
 * skip their animations. After the paylines, cleanUp checks the standing banners against the
 * presented mutation and returns them to idle. wdBanners and wdBannersPlaying share the reel ID as
 * index, so they must keep the same length.
 */
#include "games/morwissa01/Morwissa01MultiReelReplacementModule.h"

#include "core/time/GameTimer.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/banners/StandingBanners.h"

namespace casino {

REGISTER_COMPONENT(Morwissa01MultiReelReplacementModule, MultiReelReplacementModule);

void Morwissa01MultiReelReplacementModule::describe(Description<Morwissa01MultiReelReplacementModule>& type)
{
    using Module = Morwissa01MultiReelReplacementModule;
    type.field("wdBanners", &Module::wdBanners)
        .field("TIME_BETWEEN_BANNERS", &Module::TIME_BETWEEN_BANNERS)
        .field("WAIT_FOR_BANNER_DUR", &Module::WAIT_FOR_BANNER_DUR)
        .field("shouldBottleMoveDown", &Module::shouldBottleMoveDown)
        .field("BOTTLE_MOVE_DOWN_TIME", &Module::BOTTLE_MOVE_DOWN_TIME)
        .field("shouldPlayTeasers", &Module::shouldPlayTeasers)
        .field("TEASER_DUR", &Module::TEASER_DUR)
        .field("WILD_BANNER_START_SOUND", &Module::WILD_BANNER_START_SOUND)
        .field("WILD_BANNER_START_DELAY", &Module::WILD_BANNER_START_DELAY)
        .field("WILD_BANNER_START_VO", &Module::WILD_BANNER_START_VO)
        .field("WILD_BANNER_START_VO_DELAY", &Module::WILD_BANNER_START_VO_DELAY)
        .field("WILD_BANNER_END_SOUND", &Module::WILD_BANNER_END_SOUND)
        .field("WILD_BANNER_END_VO", &Module::WILD_BANNER_END_VO);
}

void Morwissa01MultiReelReplacementModule::onCreate()
{
    MultiReelReplacementModule::onCreate();
    presentType = PresentOrderEnum::DuringReelSpin;
    wdBannersPlaying = List<bool>(wdBanners.count(), false);
}

Routine Morwissa01MultiReelReplacementModule::executePreReelsStopSpinning()
{
    presentedMutation = featureMutation;
    const List<int> reels = featureMutation ? featureMutation->reels : List<int>{};
    for (int i = 0; i < reels.count(); ++i) {
        // The first banner starts at once and the rest are staggered: with 0.25, three reels start
        // at about 0, 0.25 and 0.5 seconds.
        if (i > 0 && TIME_BETWEEN_BANNERS != 0)
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_BANNERS);
        StartCoroutine(playWildBannerAt(reels[i]));
    }
    // The teasers have no flag in wdBannersPlaying, so the reels don't wait for them.
    if (shouldPlayTeasers)
        StartCoroutine(playTeasers());
    while (wdBannersPlaying.contains(true))
        co_yield nextFrame;
}

Routine Morwissa01MultiReelReplacementModule::playWildBannerAt(int reelID)
{
    if (!StandingBanners::hasEntry(wdBanners, reelID))
        co_return;
    // Raised before the first wait, so the caller's loop sees this banner as busy.
    wdBannersPlaying[reelID] = true;
    if (const Ref<Animator> banner = wdBanners[reelID]) {
        if (shouldBottleMoveDown) {
            co_yield RuxoTweenYieldInstruction(
                Tween::moveTo(banner->sceneObject()->parent(), Axes::y(BOTTLE_SLIDE_IN_Y_TARGET),
                    {.time = BOTTLE_MOVE_DOWN_TIME, .ease = Ease::Linear, .local = true}));
        }
        Audio::play(WILD_BANNER_START_SOUND, 1, 0, WILD_BANNER_START_DELAY);
        if (!WILD_BANNER_START_VO.empty())
            Audio::play(WILD_BANNER_START_VO, 1, 0, WILD_BANNER_START_VO_DELAY);

        banner->play(WILD_REVEAL_NAME);
        // The new state may not be current right after play; without this loop, the wait below for
        // the state to end could finish before the reveal began.
        while (banner && !banner->isInState(WILD_REVEAL_NAME))
            co_yield nextFrame;
        // A nonzero duration replaces the animation as the measure: the routine goes on after that
        // time, even if the reveal is still playing.
        if (WAIT_FOR_BANNER_DUR != 0) {
            const auto timer = makeShared<GameTimer>(WAIT_FOR_BANNER_DUR);
            while (!timer->isExpired())
                co_yield nextFrame;
        } else {
            while (banner && banner->isInState(WILD_REVEAL_NAME))
                co_yield nextFrame;
        }
        if (!WILD_BANNER_END_SOUND.empty())
            Audio::play(WILD_BANNER_END_SOUND);
        // Staggered banners can end while the voice is still playing, so it isn't started again
        // over itself.
        if (!WILD_BANNER_END_VO.empty() && !Audio::isPlaying(WILD_BANNER_END_VO))
            Audio::play(WILD_BANNER_END_VO);
    }
    // Runs even when the slot holds no banner, and before the flag drops, so the stop isn't
    // released until the symbols have changed.
    if (featureMutation && !featureMutation->symbol.empty())
        ReelHelpers::mutateVisibleSymbols(reelGame, reelID, featureMutation->symbol);
    wdBannersPlaying[reelID] = false;
}

Routine Morwissa01MultiReelReplacementModule::playTeasers()
{
    List<int> candidates;
    for (int reel = 0; reel < wdBanners.count(); ++reel) {
        if (!featureMutation || !featureMutation->reels.contains(reel))
            candidates.push_back(reel);
    }
    // The upper bound is exclusive, as the removeAt index below shows, so at least two of three or
    // more candidates stay: with 5, range(0, 4) removes 0 to 3 and leaves 5 to 2. One or two
    // candidates are kept as they are.
    const int removed = candidates.count() < 3 ? 0 : Random::range(0, candidates.count() - 1);
    for (int i = 0; i < removed; ++i)
        candidates.removeAt(Random::range(0, candidates.count()));
    for (const int reel : candidates) {
        co_yield RuxoWaitForSeconds(TEASER_DUR);
        if (wdBanners[reel])
            wdBanners[reel]->play(WILD_TEASER_NAME);
    }
}

Routine Morwissa01MultiReelReplacementModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(MultiReelReplacementModule::executeOnReelsStoppedCallback());
    if (!featureMutation) {
        logError("Trying to execute module on invalid data.");
        co_return;
    }
    for (const int reel : featureMutation->reels) {
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reel))
            symbol->skipAnimationsThisOutcome();
    }
}

Routine Morwissa01MultiReelReplacementModule::executeAfterPaylinesCallback(bool winsShown)
{
    cleanUp();
    co_yield nextFrame;
}

void Morwissa01MultiReelReplacementModule::cleanUp()
{
    // Must come before the loop, which sends the banners to idle and so ends the filled state that
    // is checked here.
    StandingBanners::checkShowing(wdBanners, WILD_FINAL_NAME, presentedMutation);
    presentedMutation = nullptr;
    for (const Ref<Animator>& banner : wdBanners) {
        if (!banner)
            continue;
        banner->play(WILD_DEFAULT_NAME);
        if (shouldBottleMoveDown) {
            const Ref<Transform> holder = banner->sceneObject()->parent()->transform();
            // Only the height is reset, from 1.75 back to 2.51; the other axes keep their values,
            // so the next slide starts from the top.
            holder->setLocalPosition(Axes::y(BOTTLE_START_Y_POS).over(holder->localPosition()));
        }
    }
}

} // namespace casino
