/*
 * Moves a rat across the spinning reels with a tween and starts a banner routine for each wild
 * reel that it passes. Those routines run beside the rat's own and report through
 * wdBannersPlaying, which the rat's routine polls so that it does not finish while a banner is
 * still revealing. Once the paylines are done, cleanUp puts the banners back to their default
 * state.
 */
#include "games/pb01/Pb01MultiReelReplacementModule.h"

#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/banners/StandingBanners.h"

namespace casino {

REGISTER_COMPONENT(Pb01MultiReelReplacementModule, MultiReelReplacementModule);

void Pb01MultiReelReplacementModule::describe(Description<Pb01MultiReelReplacementModule>& type)
{
    type.field("rodent", &Pb01MultiReelReplacementModule::rodent)
        .field("wdBanners", &Pb01MultiReelReplacementModule::wdBanners);
}

void Pb01MultiReelReplacementModule::onCreate()
{
    MultiReelReplacementModule::onCreate();
    // Set after the base class's onCreate, so that nothing set there can replace it.
    presentType = PresentOrderEnum::DuringReelSpin;
    // One flag for each banner, at the same index, so that a reel with a banner also has a flag.
    wdBannersPlaying = List<bool>(wdBanners.count(), false);
    if (rodent) {
        rodentStartXPosition = rodent->transform()->localPosition().x;
        // The run ends at the mirror of its start: from -900 it goes to 900. The test for a passed
        // reel looks for a larger x, so the start has to lie on the negative side.
        rodentEndXPosition = -rodentStartXPosition;
    }
    Audio::play(INTRO_VO);
}

Routine Pb01MultiReelReplacementModule::executePreReelsStopSpinning()
{
    if (!rodent)
        co_return;
    // Kept so that cleanUp checks the banners against the mutation that this run showed, whatever
    // featureMutation holds by then.
    presentedMutation = featureMutation;
    const List<int> reels = featureMutation ? featureMutation->reels : List<int>{};
    const Ref<Transform> runner = rodent->transform();
    // Only x is put back to the start, as the last run left the rat at the far end; the other axes
    // keep their values.
    runner->setLocalPosition(Axes::x(rodentStartXPosition).over(runner->localPosition()));
    Tween::moveTo(rodent, Axes::x(rodentEndXPosition), {.time = TIME_MOVE_RODENT, .ease = Ease::Linear, .local = true});
    float elapsed = 0;
    int nextReel = 0;
    const Ref<PlayingAudio> skitter = Audio::play(ROUS_MOVE_SOUND);

    // A reel gets its banner in the first frame in which the rat has passed its middle.
    for (bool isFirstFrame = true; elapsed < TIME_MOVE_RODENT; isFirstFrame = false) {
        if (!isFirstFrame)
            elapsed += Time::delta();
        // nextReel counts the banners begun and is also where the search starts, so the reels must
        // be listed in the order the rat meets them. With reels 1 and 3, passing reel 1 makes it
        // 1, and from then on only reel 3 is tested.
        for (int i = nextReel; i < reels.count(); ++i) {
            const Ref<SceneObject> root = reelGame->getReelRootsAt(reels[i]);
            if (root && rodent && rodent->transform()->localPosition().x > root->transform()->localPosition().x) {
                ++nextReel;
                StartCoroutine(playWildBannerAt(reels[i]));
            }
        }
        co_yield nextFrame;
    }
    if (skitter && skitter->isPlaying())
        Audio::stopSound(skitter);
    co_yield nextFrame;
    while (wdBannersPlaying.contains(true))
        co_yield nextFrame;
}

Routine Pb01MultiReelReplacementModule::playWildBannerAt(int reelID)
{
    if (!StandingBanners::hasEntry(wdBanners, reelID))
        co_return;
    wdBannersPlaying[reelID] = true;
    if (const Ref<Animator> banner = wdBanners[reelID]) {
        Audio::play(WILD_BANNER_START_SOUND);
        banner->play(WILD_REVEAL_NAME);
        // The reveal may not be the current state right after play, so wait for it to begin and
        // then for it to end. Without the first wait the second could pass at once. Both give up
        // if the banner goes away.
        while (banner && !banner->isInState(WILD_REVEAL_NAME))
            co_yield nextFrame;
        while (banner && banner->isInState(WILD_REVEAL_NAME))
            co_yield nextFrame;
        Audio::play(WILD_BANNER_END_SOUND);
    }
    if (featureMutation && !featureMutation->symbol.empty())
        ReelHelpers::mutateVisibleSymbols(reelGame, reelID, featureMutation->symbol);
    // Lowered only after the symbols have changed, so that whoever waits on the flags finds the
    // reel already wild.
    wdBannersPlaying[reelID] = false;
}

Routine Pb01MultiReelReplacementModule::executeAfterPaylinesCallback(bool winsShown)
{
    cleanUp();
    co_yield nextFrame;
}

void Pb01MultiReelReplacementModule::cleanUp()
{
    // Has to come before the loop below, which takes the banners out of the state checked here,
    // and before the mutation is dropped.
    StandingBanners::checkShowing(wdBanners, WILD_FINAL_NAME, presentedMutation);
    presentedMutation = nullptr;
    for (const Ref<Animator>& banner : wdBanners) {
        if (banner)
            banner->play(WILD_DEFAULT_NAME);
    }
}

} // namespace casino
