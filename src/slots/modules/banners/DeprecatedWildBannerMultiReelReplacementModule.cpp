/*
 * Covers whole reels with wild banners while the reels spin. executePreReelsStopSpinning directs
 * the show: fade, intro, teasers, then one banner for each stop that WildReelWalk finds in
 * featureMutation. Once the reels stop, the symbols beneath are changed to match. wildBanners,
 * indexed by reel from 0, tells the payline and symbol setup callbacks which reels are covered,
 * while instantiatedBanners remembers the pool each banner came from. cleanUp returns the banners
 * to their pools and empties both records, before a spin and after the paylines.
 */
#include "slots/modules/banners/DeprecatedWildBannerMultiReelReplacementModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/banners/WildReelWalk.h"

namespace casino {

REGISTER_COMPONENT(DeprecatedWildBannerMultiReelReplacementModule, MultiReelReplacementModule);

void DeprecatedWildBannerMultiReelReplacementModule::FadeObject::describe(Description<FadeObject>& type)
{
    type.field("sceneObject", &FadeObject::sceneObject)
        .field("startAmount", &FadeObject::startAmount)
        .field("finishAmount", &FadeObject::finishAmount);
}

void DeprecatedWildBannerMultiReelReplacementModule::describe(
    Description<DeprecatedWildBannerMultiReelReplacementModule>& type)
{
    using Module = DeprecatedWildBannerMultiReelReplacementModule;
    type.field("shouldInstantiateIntro", &Module::shouldInstantiateIntro)
        .field("introTemplate", &Module::introTemplate)
        .field("INTRO_OFFSET", &Module::INTRO_OFFSET)
        .field("INTRO_ANIMATION_NAME", &Module::INTRO_ANIMATION_NAME)
        .field("INTRO_TEASER_ANIMATION_NAME", &Module::INTRO_TEASER_ANIMATION_NAME)
        .field("MULTIPLE_INTRO_ANIMATION_NAMES", &Module::MULTIPLE_INTRO_ANIMATION_NAMES)
        .field("MULTIPLE_INTRO_TEASER_ANIMATION_NAMES", &Module::MULTIPLE_INTRO_TEASER_ANIMATION_NAMES)
        .field("INTRO_WAIT_TIME", &Module::INTRO_WAIT_TIME)
        .field("INTRO_DELAY_BEFORE_HIDE", &Module::INTRO_DELAY_BEFORE_HIDE)
        .field("INTRO_SOUND_BG", &Module::INTRO_SOUND_BG)
        .field("INTRO_SOUND_BG_DELAY", &Module::INTRO_SOUND_BG_DELAY)
        .field("INTRO_FADE_SOUND", &Module::INTRO_FADE_SOUND)
        .field("INTRO_FADE_SOUND_DELAY", &Module::INTRO_FADE_SOUND_DELAY)
        .field("INTRO_SOUND", &Module::INTRO_SOUND)
        .field("INTRO_SOUND_DELAY", &Module::INTRO_SOUND_DELAY)
        .field("INTRO_SOUND_VO", &Module::INTRO_SOUND_VO)
        .field("INTRO_SOUND_VO_DELAY", &Module::INTRO_SOUND_VO_DELAY)
        .field("TEASER_INTRO_SOUND", &Module::TEASER_INTRO_SOUND)
        .field("TEASER_INTRO_SOUND_DELAY", &Module::TEASER_INTRO_SOUND_DELAY)
        .field("TEASER_INTRO_SOUND_VO", &Module::TEASER_INTRO_SOUND_VO)
        .field("TEASER_INTRO_SOUND_VO_DELAY", &Module::TEASER_INTRO_SOUND_VO_DELAY)
        .field("EXTERNAL_INTRO_WAIT", &Module::EXTERNAL_INTRO_WAIT)
        .field("SHOULD_DO_FADE_BEFORE_INTRO_ANIM", &Module::SHOULD_DO_FADE_BEFORE_INTRO_ANIM)
        .field("playIntroOnEachReel", &Module::playIntroOnEachReel)
        .field("TIME_BETWEEN_INTRO_ANIMATIONS", &Module::TIME_BETWEEN_INTRO_ANIMATIONS)
        .field("shouldPlayTeasers", &Module::shouldPlayTeasers)
        .field("TIME_BEFORE_TEASER_ANIMATIONS_START", &Module::TIME_BEFORE_TEASER_ANIMATIONS_START)
        .field("bannerSymbolNames", &Module::bannerSymbolNames)
        .field("bannerSymbolTemplates", &Module::bannerSymbolTemplates)
        .field("prePlaceWildBannerEffectTemplate", &Module::prePlaceWildBannerEffectTemplate)
        .field("prePlaceAnimationLength", &Module::prePlaceAnimationLength)
        .field("wildBannerEffectTemplate", &Module::wildBannerEffectTemplate)
        .field("WILD_BANNER_ANIMATION_NAMES", &Module::WILD_BANNER_ANIMATION_NAMES)
        .field("WILD_BANNER_ANIMATION_SPEED", &Module::WILD_BANNER_ANIMATION_SPEED)
        .field("wildBannerParents", &Module::wildBannerParents)
        .field("wildBannerScalesOnReels", &Module::wildBannerScalesOnReels)
        .field("PRE_PLACE_WILD_BANNER_EFFECT_OFFSET", &Module::PRE_PLACE_WILD_BANNER_EFFECT_OFFSET)
        .field("WILD_BANNER_EFFECT_OFFSET", &Module::WILD_BANNER_EFFECT_OFFSET)
        .field("WILD_BANNER_SYMBOL_OFFSET", &Module::WILD_BANNER_SYMBOL_OFFSET)
        .field("WILD_BANNER_PAYLINE_ANIMATION_NAME", &Module::WILD_BANNER_PAYLINE_ANIMATION_NAME)
        .field("TIME_BETWEEN_BANNERS", &Module::TIME_BETWEEN_BANNERS)
        .field("WAIT_BEFORE_CREATING_SYMBOL_BANNERS", &Module::WAIT_BEFORE_CREATING_SYMBOL_BANNERS)
        .field("WAIT_BEFORE_DESTROYING_EFFECTS", &Module::WAIT_BEFORE_DESTROYING_EFFECTS)
        .field("shouldDestroyBannersOnEndPaylines", &Module::shouldDestroyBannersOnEndPaylines)
        .field("shouldOnlyPlayFirstBannerSound", &Module::shouldOnlyPlayFirstBannerSound)
        .field("shouldMutateSymbolsBehindBanners", &Module::shouldMutateSymbolsBehindBanners)
        .field("VERTICAL_WILD_PRE_PLACE_SOUND_DELAY", &Module::VERTICAL_WILD_PRE_PLACE_SOUND_DELAY)
        .field("VERTICAL_WILD_INIT_SOUND_DELAY", &Module::VERTICAL_WILD_INIT_SOUND_DELAY)
        .field("VERTICAL_WILD_REVEAL_SOUND_DELAY", &Module::VERTICAL_WILD_REVEAL_SOUND_DELAY)
        .field("VERTICAL_WILD_REVEAL_VO_SOUND_DELAY", &Module::VERTICAL_WILD_REVEAL_VO_SOUND_DELAY)
        .field("fadeObjects", &Module::fadeObjects)
        .field("FADE_IN_TIME", &Module::FADE_IN_TIME)
        .field("FADE_OUT_TIME", &Module::FADE_OUT_TIME);
}

void DeprecatedWildBannerMultiReelReplacementModule::onCreate()
{
    MultiReelReplacementModule::onCreate();
    // One pool per template in the same order, so that an index found in bannerSymbolNames also
    // fits this list.
    for (const Ref<SceneObject>& bannerTemplate : bannerSymbolTemplates)
        bannerSymbolCachers.push_back(makeShared<SceneObjectCacher>(bannerTemplate));
    // Both effects are optional. A pool left null makes playBannerSteps leave out that step.
    if (wildBannerEffectTemplate)
        bannerEffectCacher = makeShared<SceneObjectCacher>(wildBannerEffectTemplate);
    if (prePlaceWildBannerEffectTemplate)
        prePlaceBannerEffectCacher = makeShared<SceneObjectCacher>(prePlaceWildBannerEffectTemplate);
    // Both lists get one entry per banner parent, which makes a reel index that is valid for the
    // parents valid here too.
    wildBanners = List<Ref<SceneObject>>(wildBannerParents.count());
    teasersPlaying = List<bool>(wildBannerParents.count(), false);
}

Routine DeprecatedWildBannerMultiReelReplacementModule::executePreReelsStopSpinning()
{
    // Picks the row of the sound key tables, 1 in free spins and 0 otherwise, so it must be set
    // before any banner sound plays.
    gameType = reelGame->isFreeSpinGame() ? 1 : 0;
    numWildBanners = 0;
    // Drops just the references by reel. The objects stay listed in instantiatedBanners until
    // cleanUp releases them.
    for (Ref<SceneObject>& banner : wildBanners)
        banner = nullptr;

    // With the flag set the intro starts after the fade has ended; without it the two run side by
    // side. The routine waits for the fade in both cases.
    if (SHOULD_DO_FADE_BEFORE_INTRO_ANIM)
        co_yield StartCoroutine(fadeInFeatureObjects());
    // The intro is started but not waited for. EXTERNAL_INTRO_WAIT below decides how far it gets
    // before the first banner.
    StartCoroutine(playIntroOnEachReel ? doReelSpecificIntro() : doIntro());
    if (shouldPlayTeasers)
        StartCoroutine(playTeasers());
    if (!SHOULD_DO_FADE_BEFORE_INTRO_ANIM)
        co_yield StartCoroutine(fadeInFeatureObjects());
    co_yield RuxoWaitForSeconds(EXTERNAL_INTRO_WAIT);
    Audio::tryToPlaySoundMapWithDelay(VERTICAL_WILD_REVEAL_VO_KEYS[gameType], VERTICAL_WILD_REVEAL_VO_SOUND_DELAY);

    for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
        // Banners overlap when their steps take longer than TIME_BETWEEN_BANNERS. The count goes
        // up after the pause, so a banner that is just starting finds the number of those before
        // it: 0 for the first, 1 for the second.
        StartCoroutine(playWildBannerAt(stop.reel, getBannerFromSymbolName(stop.symbol)));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_BANNERS);
        ++numWildBanners;
    }
    // Holds the fade out until playTeasers has cleared the flag of each reel it teases.
    while (teasersPlaying.contains(true))
        co_yield nextFrame;
    co_yield StartCoroutine(fadeOutFeatureObjects());
}

Routine DeprecatedWildBannerMultiReelReplacementModule::playWildBannerAt(
    int reelID, Shared<SceneObjectCacher> bannerTemplate)
{
    // Passing false puts the pre-place sound after the pre-place effect's time instead of at its
    // start.
    return playBannerSteps(reelID, std::move(bannerTemplate), false);
}

Routine DeprecatedWildBannerMultiReelReplacementModule::playBannerSteps(
    int reelID, Shared<SceneObjectCacher> bannerTemplate, bool isPrePlaceSoundWithEffect)
{
    // Animation names are used in turn: with three names the fifth banner has 4 before it and
    // takes index 4 % 3 = 1. An empty list gives 0, which also avoids a division by zero.
    const int bannerIndex =
        WILD_BANNER_ANIMATION_NAMES.empty() ? 0 : numWildBanners % WILD_BANNER_ANIMATION_NAMES.count();
    Ref<SceneObject> prePlace;
    if (prePlaceBannerEffectCacher) {
        // Borrowed from the pool and kept through all the waits; it is given back at the very end
        // of the routine.
        prePlace = prePlaceBannerEffectCacher->getInstance();
        prePlace->setActive(true);
        placeOnReel(prePlace, reelID, PRE_PLACE_WILD_BANNER_EFFECT_OFFSET);
        if (isPrePlaceSoundWithEffect)
            playPrePlaceSound();
        co_yield RuxoWaitForSeconds(prePlaceAnimationLength);
        if (!isPrePlaceSoundWithEffect)
            playPrePlaceSound();
    }

    Ref<SceneObject> effect;
    if (bannerEffectCacher) {
        effect = bannerEffectCacher->getInstance();
        effect->setActive(true);
        placeOnReel(effect, reelID, WILD_BANNER_EFFECT_OFFSET);
        // An effect without an animator, or without a name at this index, is still shown but not
        // told what to play.
        if (const Ref<Animator> animator = effect->component<Animator>();
            animator && WILD_BANNER_ANIMATION_NAMES.hasIndex(bannerIndex)) {
            animator->play(WILD_BANNER_ANIMATION_NAMES[bannerIndex]);
            animator->speed = WILD_BANNER_ANIMATION_SPEED;
        }
    }
    // With the flag set, the sound is kept to banners whose wrapped index is 0.
    if (!shouldOnlyPlayFirstBannerSound || bannerIndex == 0)
        Audio::tryToPlaySoundMapWithDelay(VERTICAL_WILD_INIT_KEYS[gameType], VERTICAL_WILD_INIT_SOUND_DELAY);
    // The list may be shorter than the number of banners; an index past its end means no wait.
    if (WAIT_BEFORE_CREATING_SYMBOL_BANNERS.hasIndex(bannerIndex))
        co_yield RuxoWaitForSeconds(WAIT_BEFORE_CREATING_SYMBOL_BANNERS[bannerIndex]);

    // Changes the visible symbols of the reel while the effect is up. Those that already have the
    // right name are left alone, and a mutation that names no symbol skips the step.
    if (featureMutation && !featureMutation->symbol.empty()) {
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reelID)) {
            if (symbol->name != featureMutation->symbol)
                symbol->mutateTo(featureMutation->symbol);
        }
    }
    // Tries a sound numbered by banner first, so a count of 0 appends "1" to the key. When that
    // key is not mapped, the plain key is used.
    const std::string numbered = VERTICAL_WILD_REVEAL_KEYS[gameType] + std::to_string(numWildBanners + 1);
    const std::string revealKey = Audio::canSoundBeMapped(numbered) ? numbered : VERTICAL_WILD_REVEAL_KEYS[gameType];
    Audio::tryToPlaySoundMapWithDelay(revealKey, VERTICAL_WILD_REVEAL_SOUND_DELAY);

    // A symbol without a banner of its own still has its reel changed, but shows nothing over it.
    if (bannerTemplate && wildBanners.hasIndex(reelID)) {
        const Ref<SceneObject> banner = bannerTemplate->getInstance();
        banner->setActive(true);
        if (const Ref<Animator> animator = banner->component<Animator>())
            animator->evaluate(0);
        placeOnReel(banner, reelID, WILD_BANNER_SYMBOL_OFFSET);
        // Both records are needed: this one leads the banner back to its own pool, the next one
        // finds it by reel.
        instantiatedBanners.push_back({banner, bannerTemplate});
        wildBanners[reelID] = banner;
    }

    if (WAIT_BEFORE_DESTROYING_EFFECTS.hasIndex(bannerIndex))
        co_yield RuxoWaitForSeconds(WAIT_BEFORE_DESTROYING_EFFECTS[bannerIndex]);
    // placeOnReel may have given the effect its reel's scale, so it goes back to the pool at
    // normal size.
    if (effect) {
        effect->transform()->setLocalScale({1, 1, 1});
        bannerEffectCacher->releaseInstance(effect);
    }
    if (prePlace)
        prePlaceBannerEffectCacher->releaseInstance(prePlace);
}

// Takes the two sounds of the current game type in turn. The index runs 0, 1 and then 2, which is
// put back to 0 on the next call.
void DeprecatedWildBannerMultiReelReplacementModule::playPrePlaceSound()
{
    if (revealIndex > 1)
        revealIndex = 0;
    Audio::tryToPlaySoundMapWithDelay(
        VERTICAL_WILD_PRE_PLACE_KEYS[gameType][revealIndex], VERTICAL_WILD_PRE_PLACE_SOUND_DELAY);
    ++revealIndex;
}

Routine DeprecatedWildBannerMultiReelReplacementModule::executeOnReelsStoppedCallback()
{
    // The base class finishes its own work before the symbols are changed. This happens even when
    // there is no mutation to apply.
    co_yield StartCoroutine(MultiReelReplacementModule::executeOnReelsStoppedCallback());
    if (!featureMutation) {
        logError("Trying to execute module on invalid data.");
        co_return;
    }
    for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
        // Uses the symbol of each stop, so reels may end up with different wilds. The symbols sit
        // behind a banner and skip their own animations, leaving the win to
        // executeOnPaylineDisplay.
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(stop.reel)) {
            if (symbol->name != stop.symbol)
                symbol->mutateTo(stop.symbol);
            symbol->skipAnimationsThisOutcome();
        }
    }
}

Routine DeprecatedWildBannerMultiReelReplacementModule::executeOnPreSpin()
{
    // Finds nothing to do if the paylines have already been cleaned up after, since cleanUp
    // empties its list.
    cleanUp();
    co_return;
}

Routine DeprecatedWildBannerMultiReelReplacementModule::executeAfterPaylinesCallback(bool winsShown)
{
    // Runs whether or not any wins were shown.
    cleanUp();
    co_return;
}

Routine DeprecatedWildBannerMultiReelReplacementModule::executeOnPaylineDisplay(
    Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor)
{
    // The reels of the line are taken as consecutive from the start index: a start of 0 with three
    // matches checks reels 0, 1 and 2.
    const int first = reelGame->spotlightReelStartIndex;
    for (int reel = first; reel < first + lineWin.symbolMatchCount; ++reel) {
        // A reel that has no banner entry is a reel without a banner.
        if (!wildBanners.hasIndex(reel) || !wildBanners[reel])
            continue;
        // Started without waiting, so that all banners on the line animate together and the
        // payline display is not held up.
        if (const Ref<Animator> animator = wildBanners[reel]->component<Animator>())
            StartCoroutine(CommonAnimation::playAnimAndWait(animator, WILD_BANNER_PAYLINE_ANIMATION_NAME));
    }
    co_return;
}

// True just for a symbol set up on a reel that a banner covers at that moment, and with the option
// switched on. A symbol with no reel is refused before its reel is read.
bool DeprecatedWildBannerMultiReelReplacementModule::needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    if (!shouldMutateSymbolsBehindBanners || !symbol->reel)
        return false;
    // reelID counts from 1 and wildBanners from 0, so reel 3 is looked up at index 2.
    const int reel = symbol->reel->reelID - 1;
    return wildBanners.hasIndex(reel) && wildBanners[reel];
}

void DeprecatedWildBannerMultiReelReplacementModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    // Copied by value before the change, so that the name from before mutateTo can be put back
    // afterwards.
    const std::string debugName = symbol->debugName;
    if (featureMutation && !featureMutation->symbol.empty() && symbol->name != featureMutation->symbol)
        symbol->mutateTo(featureMutation->symbol);
    symbol->debugName = debugName;
    symbol->debug = "Mutated " + debugName;
}

// Shows one intro for the whole game, placed under the scaler if there is one and under the game
// itself otherwise. Without a template the sounds and the wait still run.
Routine DeprecatedWildBannerMultiReelReplacementModule::doIntro()
{
    playIntroMusic();
    Audio::tryToPlaySoundMapWithDelay(INTRO_SOUND, INTRO_SOUND_DELAY);
    Audio::tryToPlaySoundMapWithDelay(INTRO_SOUND_VO, INTRO_SOUND_VO_DELAY);
    const Ref<Transform> parent = reelGame->gameScaler ? reelGame->gameScaler->transform() : reelGame->transform();
    const Ref<SceneObject> intro = showIntroObject(parent, INTRO_ANIMATION_NAME);
    co_yield RuxoWaitForSeconds(INTRO_WAIT_TIME);
    if (intro)
        StartCoroutine(hideOrDestroyIntro(intro));
}

// Starts one intro per banner reel, TIME_BETWEEN_INTRO_ANIMATIONS apart, without waiting for the
// one before to finish.
Routine DeprecatedWildBannerMultiReelReplacementModule::doReelSpecificIntro()
{
    for (const WildReelWalk::Stop& stop : WildReelWalk::of(featureMutation)) {
        StartCoroutine(playIntroAnimationAt(stop.reel, false));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_INTRO_ANIMATIONS);
    }
}

Routine DeprecatedWildBannerMultiReelReplacementModule::playIntroAnimationAt(int reelID, bool isTeaser)
{
    const List<std::string>& alternatives =
        isTeaser ? MULTIPLE_INTRO_TEASER_ANIMATION_NAMES : MULTIPLE_INTRO_ANIMATION_NAMES;
    std::string state = isTeaser ? INTRO_TEASER_ANIMATION_NAME : INTRO_ANIMATION_NAME;
    // The list counts from two entries up; with one or none the single name is used. Three entries
    // give an index from 0 to 2.
    if (alternatives.count() > 1)
        state = alternatives[Random::range(0, alternatives.count())];

    playIntroMusic();
    if (isTeaser) {
        Audio::tryToPlaySoundMapWithDelay(TEASER_INTRO_SOUND, TEASER_INTRO_SOUND_DELAY);
        Audio::tryToPlaySoundMapWithDelay(TEASER_INTRO_SOUND_VO, TEASER_INTRO_SOUND_VO_DELAY);
    } else {
        Audio::tryToPlaySoundMapWithDelay(INTRO_SOUND, INTRO_SOUND_DELAY);
        Audio::tryToPlaySoundMapWithDelay(INTRO_SOUND_VO, INTRO_SOUND_VO_DELAY);
    }
    // Music and sounds have already been started here, so a reel without a parent loses just the
    // visible part of its intro.
    if (!wildBannerParents.hasIndex(reelID) || !wildBannerParents[reelID])
        co_return;
    const Ref<SceneObject> intro = showIntroObject(wildBannerParents[reelID]->transform(), state);
    co_yield RuxoWaitForSeconds(INTRO_WAIT_TIME);
    if (intro)
        StartCoroutine(hideOrDestroyIntro(intro));
}

Ref<SceneObject> DeprecatedWildBannerMultiReelReplacementModule::showIntroObject(
    const Ref<Transform>& parent, const std::string& state)
{
    if (!introTemplate)
        return nullptr;
    // Separate copies let several reels show an intro at once. Without them the one object moves
    // to the latest parent, which is why parent, position and scale are set again on each call.
    const Ref<SceneObject> intro = shouldInstantiateIntro ? instantiate(introTemplate, parent) : introTemplate;
    intro->transform()->setParent(parent, Keep::Local);
    intro->transform()->setLocalPosition(INTRO_OFFSET);
    intro->transform()->setLocalScale({1, 1, 1});
    intro->setActive(true);
    if (const Ref<Animator> animator = intro->component<Animator>())
        animator->play(state);
    return intro;
}

Routine DeprecatedWildBannerMultiReelReplacementModule::hideOrDestroyIntro(Ref<SceneObject> intro)
{
    if (INTRO_DELAY_BEFORE_HIDE > 0)
        co_yield RuxoWaitForSeconds(INTRO_DELAY_BEFORE_HIDE);
    // The object may have been destroyed during the delay, so it is tested again before use.
    if (!intro)
        co_return;
    // A copy is destroyed, while the shared template object is just hidden and stays ready for the
    // next intro.
    if (shouldInstantiateIntro)
        destroy(intro);
    else
        intro->setActive(false);
}

// Plays teaser intros on some of the reels that get no banner. The reels are chosen by striking
// out candidates at random until the wanted number is gone.
Routine DeprecatedWildBannerMultiReelReplacementModule::playTeasers()
{
    List<int> candidates;
    for (int reel = 0; reel < wildBannerParents.count(); ++reel) {
        if (!WildReelWalk::contains(WildReelWalk::of(featureMutation), reel))
            candidates.push_back(reel);
    }
    // Two at least are taken away, which fewer than two cannot give.
    if (candidates.count() < 2)
        co_return;
    // The upper bound is exclusive, so five candidates lose 2 to 4 and one to three teasers
    // remain. Exactly two candidates are both removed, as a range from 2 to 2 would be empty.
    const int removed = candidates.count() == 2 ? 2 : Random::range(2, candidates.count());
    // The count is read again on each pass because the list gets shorter with every removal.
    for (int i = 0; i < removed; ++i)
        candidates.removeAt(Random::range(0, candidates.count()));

    // Raised for all chosen reels before the first wait, so that executePreReelsStopSpinning sees
    // teasers still to come and holds its fade out.
    for (const int reel : candidates)
        teasersPlaying[reel] = true;
    co_yield RuxoWaitForSeconds(TIME_BEFORE_TEASER_ANIMATIONS_START);
    for (const int reel : candidates) {
        StartCoroutine(playIntroAnimationAt(reel, true));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_INTRO_ANIMATIONS);
        // Marks the end of this reel's turn, not of its animation, which runs in a routine of its
        // own.
        teasersPlaying[reel] = false;
    }
}

void DeprecatedWildBannerMultiReelReplacementModule::playIntroMusic()
{
    if (!Audio::canSoundBeMapped(INTRO_SOUND_BG))
        return;
    // A delay of more than 0.01 seconds is waited out in a separate routine, so the calling intro
    // goes on at once.
    if (INTRO_SOUND_BG_DELAY > 0.01f)
        StartCoroutine(waitThenPlayMusic());
    else
        Audio::playMusic(Audio::soundMap(INTRO_SOUND_BG), INTRO_SOUND_BG_DELAY, 0, false);
}

Routine DeprecatedWildBannerMultiReelReplacementModule::waitThenPlayMusic()
{
    co_yield RuxoWaitForSeconds(INTRO_SOUND_BG_DELAY);
    Audio::playMusic(Audio::soundMap(INTRO_SOUND_BG), Audio::DEFAULT_MUSIC_FADEOUT, 0, false);
}

Routine DeprecatedWildBannerMultiReelReplacementModule::fadeInFeatureObjects()
{
    Audio::tryToPlaySoundMapWithDelay(INTRO_FADE_SOUND, INTRO_FADE_SOUND_DELAY);
    // Drives updateAlphaValue from 0 to 1 over FADE_IN_TIME. The wait below has the same length
    // and passes even when there are no objects to fade.
    Tween::value(sceneObject(), 0, 1, {this, &DeprecatedWildBannerMultiReelReplacementModule::updateAlphaValue},
        {.time = FADE_IN_TIME, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(FADE_IN_TIME);
}

Routine DeprecatedWildBannerMultiReelReplacementModule::fadeOutFeatureObjects()
{
    // Runs the same value back from 1 to 0, which returns each object to its startAmount.
    Tween::value(sceneObject(), 1, 0, {this, &DeprecatedWildBannerMultiReelReplacementModule::updateAlphaValue},
        {.time = FADE_OUT_TIME, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(FADE_OUT_TIME);
}

// Blends each object between its own two amounts, so one may fade in while another fades out. With
// a start of 1, a finish of 0.25 and a value of 0.5 the alpha is 1 - 0.75 * 0.5 = 0.625.
void DeprecatedWildBannerMultiReelReplacementModule::updateAlphaValue(float value)
{
    for (const FadeObject& fade : fadeObjects) {
        if (fade.sceneObject)
            CommonSceneObject::alphaSceneObject(
                fade.sceneObject, fade.startAmount + (fade.finishAmount - fade.startAmount) * value);
    }
}

// Finds the pool by the position of the name in bannerSymbolNames. An unknown name, or one without
// a template, is logged and gives null, which playBannerSteps accepts by showing no banner.
Shared<SceneObjectCacher> DeprecatedWildBannerMultiReelReplacementModule::getBannerFromSymbolName(
    const std::string& symbolName) const
{
    const int index = bannerSymbolNames.indexOf(symbolName);
    if (index < 0 || !bannerSymbolCachers.hasIndex(index)) {
        logError("Symbol definition was not found");
        return nullptr;
    }
    return bannerSymbolCachers[index];
}

void DeprecatedWildBannerMultiReelReplacementModule::cleanUp()
{
    for (const auto& [banner, pool] : instantiatedBanners) {
        // A banner that has been destroyed in the meantime has no transform to reset and is not
        // given back.
        if (!banner)
            continue;
        banner->transform()->setLocalScale({1, 1, 1});
        pool->releaseInstance(banner);
    }
    // Emptied so that a second call cannot release the same banner twice.
    instantiatedBanners.clear();
    // From here the payline and symbol setup callbacks treat every reel as uncovered.
    for (Ref<SceneObject>& banner : wildBanners)
        banner = nullptr;
}

// Puts an object under the banner parent of a reel. Without a parent it logs a warning, returns
// false and leaves the object where it was.
bool DeprecatedWildBannerMultiReelReplacementModule::placeOnReel(
    const Ref<SceneObject>& object, int reel, Vec3 offset) const
{
    if (!wildBannerParents.hasIndex(reel) || !wildBannerParents[reel]) {
        logWarning(
            "DeprecatedWildBannerMultiReelReplacementModule - no banner parent for reel " + std::to_string(reel));
        return false;
    }
    // Position and scale are set after the change of parent because both are relative to it. A
    // reel with no scale of its own gets 1 on each axis, which also overrides what a pooled object
    // had before.
    object->transform()->setParent(wildBannerParents[reel]->transform(), Keep::Local);
    object->transform()->setLocalPosition(offset);
    object->transform()->setLocalScale(
        wildBannerScalesOnReels.hasIndex(reel) ? wildBannerScalesOnReels[reel] : Vec3{1, 1, 1});
    return true;
}

} // namespace casino
