// The candy machine's three features: lollipop wilds that stick through respins, wilds under chocolate rain, and a
// frosted mega wild for one more spin. The base game and the free spins share the pools of their effects.

#include "games/gen08/Gen08.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/ObjectPools.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

namespace {

constexpr const char* CHOCOLATE_WILD = "WD2";
constexpr const char* CHOCOLATE_RAINFALL_SOUND = "ChocolateRainfall";
constexpr const char* LOLLIPOP_POPULATE_ANIM_NAME = "populate";
constexpr const char* M1_OVERLAY_ANIM_NAME = "m1_anim";
constexpr const char* M3_OVERLAY_ANIM_NAME = "m3_anim";
constexpr float LOLLIPOP_DEPTH = -40;
constexpr float LOLLIPOP_DEPTH_PER_ROW = 3;

} // namespace

// Keeps the ambient rain going: doChocolateRainWilds() raises and lowers it, and the loop in
// doAmbientChocolateRain() ends once it is down.
bool Gen08::isRaining = false;
List<Ref<SceneObject>> Gen08::freeChocolateWildRevealEffects;
// Reveals started but not finished. It goes up before each reveal starts and down as the reveal's
// last step, and the chocolate feature cannot end the spin until it is back at zero.
int Gen08::numEffectsBeingWaitedOn = 0;
List<Ref<SceneObject>> Gen08::freeLollipopEffects;
// Lollipops now on the reels. An effect is either here or in the free list, and
// hideAllLollipopOverlays() moves them all back.
List<Ref<SceneObject>> Gen08::usedLollipopEffects;

void Gen08::changeSymbolToLollipop(const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol,
    const std::string& stickSymbolName, int row, const Ref<SceneObject>& lollipopEffectTemplate)
{
    // The symbol changes first, so the wild counts even when no effect can be shown over it.
    ReelHelpers::mutateWithEffects(symbol, stickSymbolName);

    const Ref<SceneObject> effect = ObjectPools::takeFromPool(freeLollipopEffects, lollipopEffectTemplate);
    if (!effect || !symbol->reel)
        return;
    // Reel IDs count from 1 while the spacing is looked up from 0, so the reel with ID 3 asks for
    // index 2.
    const float spacing = reelGame->getSymbolVerticalSpacingAt(symbol->reel->reelID - 1, 0);
    effect->transform()->setParent(symbol->reel->getReelSceneObject()->transform());
    // Both height and depth grow with the row. Row 0 sits at y 0 and z -40; row 2 sits two
    // spacings up at z 3 * 2 - 40 = -34, so lollipops on one reel never share a depth.
    effect->transform()->setLocalPosition(
        {0, static_cast<float>(row) * spacing, LOLLIPOP_DEPTH_PER_ROW * static_cast<float>(row) + LOLLIPOP_DEPTH});

    usedLollipopEffects.push_back(effect);
    effect->setActive(true);
    if (const Ref<Animator> animator = effect->component<Animator>())
        animator->play(LOLLIPOP_POPULATE_ANIM_NAME);
    Audio::play(M1_WILD_STICK_SOUND);
}

void Gen08::hideAllLollipopOverlays()
{
    for (const Ref<SceneObject>& effect : usedLollipopEffects)
        ObjectPools::returnToPool(freeLollipopEffects, effect);
    // Without the clear, a second call would put the same effects into the free list twice, and
    // two symbols could then be given one effect.
    usedLollipopEffects.clear();
}

// Starts the overlays on the left and right reels and then the respin without waiting for the
// animation, so both run together. A side with no overlay is skipped.
Routine Gen08::startLollipopRespin(Animators m1LargeSymbols, Continuation startNextReevaluationSpinCallback)
{
    co_yield RuxoWaitForSeconds(WAIT_BETWEEN_LOLLIPOP_RESPIN);
    Audio::play(SPARKLY_WAND_WAVE_SOUND_NAME);
    for (const LargeSymbolLocEnum side : {LargeSymbolLocEnum::Left, LargeSymbolLocEnum::Right}) {
        const int index = static_cast<int>(side);
        if (m1LargeSymbols.hasIndex(index) && m1LargeSymbols[index])
            m1LargeSymbols[index]->play(M1_OVERLAY_ANIM_NAME);
    }
    startNextReevaluationSpinCallback();
}

Routine Gen08::doLollipopRespins(Ref<ReelGame>, Continuation gameReelStoppedCallback)
{
    // The respins themselves are the reel game's, started from its end-of-spin handling.
    gameReelStoppedCallback();
    co_return;
}

// Opens the umbrella, starts the rain, reveals the wilds one by one, waits for the last of them,
// turns the side symbols into large ones and ends the spin. The arguments come by value because
// the routine outlives the call that starts it and needs its own copies.
Routine Gen08::doChocolateRainWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
    Ref<SceneObject> chocolateRainEffectsParent, Ref<SceneObject> chocolateWildRevealTemplate,
    Animators ambientRainAnimators, Animators m2LargeSymbols, bool isFreeSpins)
{
    Audio::play(UMBRELLA_OPEN_SOUND);
    co_yield RuxoWaitForSeconds(UMBRELLA_OEPN_SOUND_DEALY);

    // Must be up before the rain starts, or its loop would end without a drop.
    isRaining = true;
    RoutineRunner::instance()->StartCoroutine(doAmbientChocolateRain(ambientRainAnimators));
    co_yield RuxoWaitForSeconds(CHOCOLATE_RAIN_STARTUP_TIME);

    const List<Shared<MutationBase>>& mutations = reelGame->mutationManager->mutations;
    const auto mutation = mutations.empty() ? nullptr : mutations[0].as<StandardMutation>();
    // An empty mutation list passes without a word; the warning is for a first mutation of another
    // type.
    if (!mutations.empty() && !mutation)
        logWarning("Gen08.doChocolateRainWilds(): the first mutation has no trigger cells, so no wild is revealed.");
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        // Counted before the reveal starts, so the wait below cannot see zero while one is still
        // under way. Reveals may overlap, as the next starts after a fixed pause and not when the
        // last one is done.
        ++numEffectsBeingWaitedOn;
        RoutineRunner::instance()->StartCoroutine(
            doChocolateWildReplaceSymbol(chocolateRainEffectsParent, chocolateWildRevealTemplate, target.symbol));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_CHOCOLATE_REVEALS);
    }

    while (numEffectsBeingWaitedOn != 0)
        co_yield nextFrame;
    // Stops new waves only; drops already falling finish in their own routines.
    isRaining = false;

    // Picks the size of the large side symbols: the left one becomes "left_M2-3A" in the free
    // spins and "left_M2-4A" in the base game. The sides are reel indices 0 and 4.
    const std::string height = isFreeSpins ? "-3A" : "-4A";
    if (const Shared<SlotSymbol> left = ReelHelpers::topVisibleSymbol(reelGame, 0))
        ReelHelpers::mutateWithEffects(left, "left_M2" + height);
    if (const Shared<SlotSymbol> right = ReelHelpers::topVisibleSymbol(reelGame, 4))
        ReelHelpers::mutateWithEffects(right, "right_M2" + height);
    // The overlays go once the large symbols are in place on the reels, and before the spin ends.
    CommonAnimation::setActiveOnAll(m2LargeSymbols, false);
    gameReelStoppedCallback();
}

// Picks the size of a wave, capped by the free drops less one and by half of all drops. With 10
// drops the cap is 5: 10 free give min(9, 5) = 5 as the upper bound, 3 free give 2, and 1 free
// gives 0, which becomes a wave of one.
int Gen08::rainDropsInWave(int freeCount, int dropMaximum)
{
    const int most = std::min(freeCount - 1, dropMaximum);
    return most <= 1 ? 1 : Random::range(1, most);
}

Routine Gen08::doAmbientChocolateRain(Animators ambientRainAnimators)
{
    Audio::play(CHOCOLATE_RAINFALL_SOUND);
    const int dropMaximum = ambientRainAnimators.count() / 2;
    // A working copy, so the caller's list keeps all its animators. It is shared with the drop
    // routines, which may still return an animator after this loop has ended; shared ownership
    // keeps the list alive for them.
    const auto freeAnimators = makeShared<Animators>(ambientRainAnimators);

    while (isRaining) {
        // Every drop is still falling: the next wave waits for one to come back.
        if (freeAnimators->empty()) {
            co_yield nextFrame;
            continue;
        }
        const int drops = rainDropsInWave(freeAnimators->count(), dropMaximum);
        for (int drop = 0; drop < drops && !freeAnimators->empty(); ++drop) {
            const int index = Random::range(0, std::max(freeAnimators->count() - 1, 1));
            const Ref<Animator> animator = (*freeAnimators)[index];
            // Taken out while it falls, so that no other drop can restart the same animator.
            // playAmbientRainDropAnim() puts it back; a null entry is dropped for good.
            freeAnimators->erase(freeAnimators->begin() + index);
            if (animator)
                RoutineRunner::instance()->StartCoroutine(playAmbientRainDropAnim(animator, freeAnimators));
        }
        // The flag is read again only after this pause, so the loop can run on for a moment after
        // the rain is called off.
        co_yield RuxoWaitForSeconds(Random::range(MIN_DELAY_BETWEEN_RAIN_WAVES, MAX_DELAY_BETWEEN_RAIN_WAVES));
    }
}

Routine Gen08::playAmbientRainDropAnim(Ref<Animator> rainDropAnimator, Shared<Animators> freeAmbientRainAnimators)
{
    rainDropAnimator->play(CHOCOLATE_RAIN_DRIP_ANIM_NAME);
    Audio::play(CHOCOLATE_RAIN_PLOP_SOUND);
    co_yield RuxoWaitForSeconds(CHOCOLATE_RAIN_DRIP_ANIM_LENGTH);
    freeAmbientRainAnimators->push_back(rainDropAnimator);
}

// Shows the reveal effect over one symbol and changes the symbol halfway through it, so the effect
// covers the swap. Without an effect the sounds, the waits and the change still happen, which
// keeps the feature's timing and its count intact.
Routine Gen08::doChocolateWildReplaceSymbol(Ref<SceneObject> chocolateRainEffectsParent,
    Ref<SceneObject> chocolateWildRevealTemplate, Shared<SlotSymbol> symbol)
{
    const Ref<SceneObject> effect =
        ObjectPools::takeFromPool(freeChocolateWildRevealEffects, chocolateWildRevealTemplate);
    if (effect) {
        if (chocolateRainEffectsParent)
            effect->transform()->setParent(chocolateRainEffectsParent->transform());
        // Set after the parent, so the symbol's own place decides where the effect appears,
        // whatever it was parented to before.
        if (const Ref<SceneObject> shown = symbol->sceneObject())
            effect->transform()->setPosition(shown->transform()->position());
        effect->setActive(true);
        if (const Ref<Animator> animator = effect->component<Animator>())
            animator->play(CHOCOLATE_WILD_REVEAL_ANIM_NAME);
    }
    Audio::play(CHOCOLATE_RAIN_PLOP_SOUND);
    co_yield RuxoWaitForSeconds(CHOCOLATE_WILD_REVEAL_ANIM_LENGTH / 2);

    Audio::play(CHOCOLATE_WILD_TRANSFORM_SOUND);
    ReelHelpers::mutateWithEffects(symbol, CHOCOLATE_WILD);
    co_yield RuxoWaitForSeconds(CHOCOLATE_WILD_REVEAL_ANIM_LENGTH / 2);

    if (effect)
        freeChocolateWildRevealEffects.push_back(effect);
    // Comes last, after the effect is back in the pool, because reaching zero lets
    // doChocolateRainWilds() go on and end the spin.
    --numEffectsBeingWaitedOn;
}

// Stages the frosting before its respin: the text, the frosting animation, the mega wild, then the
// music, and at the very end the continuation that spins the reels. Each step waits for the one
// before it, so a change to one wait moves everything after it.
Routine Gen08::doFrostingLinkedReels(Ref<ReelGame> reelGame, Continuation startNextReevaluationSpin,
    Ref<SceneObject> m3FeatureAnticipation, Ref<Animator> sugarFrostingRespinStartAnim, Animators m3LargeSymbols,
    Animators featureTexts, bool isFreeSpins)
{
    Audio::play(CUPCAKE_MEGA_VO);
    if (featureTexts.hasIndex(2))
        co_yield RoutineRunner::instance()->StartCoroutine(playFeatureTextAnimation(featureTexts[2]));

    Audio::play(SPARKLY_FALLS_CANDY_SOUND);
    CommonAnimation::playOnAll(m3LargeSymbols, M3_OVERLAY_ANIM_NAME);
    if (sugarFrostingRespinStartAnim)
        sugarFrostingRespinStartAnim->play(SUGAR_FROSTING_START_ANIM_NAME);
    co_yield RuxoWaitForSeconds(SUGAR_FROSTING_START_ANIM_LENGTH);

    // The mega wild is made from the top visible symbol of reel index 1. Its name differs by game:
    // "WD-4A-3A" in the free spins, "WD-3A-3A" in the base game.
    if (const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(reelGame, 1))
        ReelHelpers::mutateWithEffects(top, isFreeSpins ? "WD-4A-3A" : "WD-3A-3A", true);
    co_yield nextFrame;

    Audio::play(CUPCAKE_WILD_TRANSFORM_SOUND);
    // Looked up anew after the frame's wait, so the animation goes to whatever symbol stands on
    // top once the change is made.
    if (const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(reelGame, 1))
        top->animateOutcome();
    co_yield RuxoWaitForSeconds(SHOW_CAKE_SYMBOL_TIME);

    Audio::play(FROSTING_RESPIN_MUSIC);
    co_yield RuxoWaitForSeconds(CAKE_MUSIC_SYNC_DELAY);
    co_yield RuxoWaitForSeconds(WAIT_AND_SHOW_MEGA_SYMBOL);

    // Shown just before the reels start; Gen08Game's handleReevaluationReelStop() hides it when
    // the last respin stops.
    if (m3FeatureAnticipation)
        m3FeatureAnticipation->setActive(true);
    startNextReevaluationSpin();
}

// Moves the effects in both free lists under the base game's object, so they survive the game
// whose reels or effects parent they were last attached to. With no base game there is nowhere to
// keep them, and the lists are emptied so that no reference to a departing object is left for the
// next taker.
void Gen08::unparentAnimationsObjects()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    if (!baseGame) {
        freeChocolateWildRevealEffects.clear();
        freeLollipopEffects.clear();
        return;
    }
    for (const List<Ref<SceneObject>>* pool : {&freeChocolateWildRevealEffects, &freeLollipopEffects}) {
        for (const Ref<SceneObject>& effect : *pool) {
            if (effect)
                effect->transform()->setParent(baseGame->sceneObject()->transform());
        }
    }
}

} // namespace casino
