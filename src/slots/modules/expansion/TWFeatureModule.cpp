/*
 * Runs a wild feature that starts from a "TW" symbol on reel index 4 and covers other reels with
 * animated fills. When the reels stop, the symbol is animated, slid down and swapped for the
 * launcher's expansion, and only then does the base class's callback run. The overrides
 * expandReelFromMutation and expandReelAt play the fills and rename the symbols beneath them.
 * reelsWithWilds remembers the filled reels, so that the end of a big win can put back a matching
 * look; the next spin clears it.
 */
#include "slots/modules/expansion/TWFeatureModule.h"

#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(TWFeatureModule, SymbolExpansionReelReplacementModule);

namespace {
// Counted from 0, so this is the fifth reel. It is fixed, while the launcher's place in
// wildAnimators is set by TW_LAUNCH_REEL_ID.
constexpr int TW_REEL = 4;
} // namespace

void TWFeatureModule::describe(Description<TWFeatureModule>& type)
{
    using Module = TWFeatureModule;
    type.field("wildAnimators", &Module::wildAnimators)
        .field("tweenTWSymbol", &Module::tweenTWSymbol)
        .field("WILD_DEFAULT_ANIMATOR_NAME", &Module::WILD_DEFAULT_ANIMATOR_NAME)
        .field("WILD_EXPAND_ANIMATOR_NAME", &Module::WILD_EXPAND_ANIMATOR_NAME)
        .field("WILD_OPEN_ANIMATOR_NAME", &Module::WILD_OPEN_ANIMATOR_NAME)
        .field("WILD_1X6_ANIMATOR_NAME", &Module::WILD_1X6_ANIMATOR_NAME)
        .field("WILD_1X5_ANIMATOR_NAME", &Module::WILD_1X5_ANIMATOR_NAME)
        .field("WILD_1X4_ANIMATOR_NAME", &Module::WILD_1X4_ANIMATOR_NAME)
        .field("WILD_LAUNCHER_ANIMATION_NAME", &Module::WILD_LAUNCHER_ANIMATION_NAME)
        .field("WILD_END_ANIMATION_NAME", &Module::WILD_END_ANIMATION_NAME)
        .field("TW_LAUNCH_REEL_ID", &Module::TW_LAUNCH_REEL_ID)
        .field("WILD_LAUNCHER_EJECT_DELAY", &Module::WILD_LAUNCHER_EJECT_DELAY)
        .field("WILD_ANTICIPATION_DURATION", &Module::WILD_ANTICIPATION_DURATION)
        .field("TIME_SLIDE_SC_SYMBOL", &Module::TIME_SLIDE_SC_SYMBOL)
        .field("SYMBOL_LANDED_SOUND", &Module::SYMBOL_LANDED_SOUND)
        .field("SYMBOL_LANDED_SOUND_DELAY", &Module::SYMBOL_LANDED_SOUND_DELAY)
        .field("SYMBOL_LANDED_VO", &Module::SYMBOL_LANDED_VO)
        .field("SYMBOL_EXPAND_SOUND", &Module::SYMBOL_EXPAND_SOUND)
        .field("SYMBOL_EXPAND_VO", &Module::SYMBOL_EXPAND_VO)
        .field("SYMBOL_FILL_SOUND_START", &Module::SYMBOL_FILL_SOUND_START)
        .field("SYMBOL_FILL_SOUND_START_DELAY", &Module::SYMBOL_FILL_SOUND_START_DELAY)
        .field("SYMBOL_HIDE_DELAY", &Module::SYMBOL_HIDE_DELAY)
        .field("SYMBOL_LAYER_DURING_EXPAND", &Module::SYMBOL_LAYER_DURING_EXPAND)
        .field("SYMBOL_FILL_SOUND", &Module::SYMBOL_FILL_SOUND)
        .field("SYMBOL_FILL_SOUND_DELAY", &Module::SYMBOL_FILL_SOUND_DELAY)
        .field("SYMBOL_FILL_VO", &Module::SYMBOL_FILL_VO)
        .field("TW_FILL_VO_DELAY", &Module::TW_FILL_VO_DELAY)
        .field("FEATURE_END_SOUND", &Module::FEATURE_END_SOUND)
        .field("FEATURE_END_VO", &Module::FEATURE_END_VO)
        .field("FINAL_TW_ANIMATOR_NAME", &Module::FINAL_TW_ANIMATOR_NAME)
        .field("FINAL_1X6_ANIMATOR_NAME", &Module::FINAL_1X6_ANIMATOR_NAME)
        .field("FINAL_1X5_ANIMATOR_NAME", &Module::FINAL_1X5_ANIMATOR_NAME)
        .field("FINAL_1X4_ANIMATOR_NAME", &Module::FINAL_1X4_ANIMATOR_NAME);
}

// An empty key means that no sound was set, so callers can pass their fields without testing them
// first.
void TWFeatureModule::playDirect(const std::string& key, float delay)
{
    if (!key.empty())
        Audio::play(key, 1, 0, delay);
}

// Null when the list has no entry at that index or the entry is empty, so each caller tests the
// result before it plays a state.
Ref<Animator> TWFeatureModule::launcher() const
{
    return wildAnimators.hasIndex(TW_LAUNCH_REEL_ID) ? wildAnimators[TW_LAUNCH_REEL_ID] : nullptr;
}

// Empty entries are skipped, and an empty state name leaves the animators as they are.
void TWFeatureModule::setAllTo(const std::string& state)
{
    for (const Ref<Animator>& animator : wildAnimators) {
        if (animator && !state.empty())
            animator->play(state);
    }
}

void TWFeatureModule::onCreate()
{
    logInfo("TW AWake");
    SymbolExpansionReelReplacementModule::onCreate();
    setAllTo(WILD_DEFAULT_ANIMATOR_NAME);
}

void TWFeatureModule::onEnable()
{
    SymbolExpansionReelReplacementModule::onEnable();
    // The fills are put back to their default look only if there is no mutation to show; with one,
    // the animators keep what they have.
    if (reelGame && reelGame->mutationManager && !findMutation())
        setAllTo(WILD_DEFAULT_ANIMATOR_NAME);
}

Routine TWFeatureModule::executeOnReelsStoppedCallback()
{
    playDirect(SYMBOL_LANDED_SOUND, SYMBOL_LANDED_SOUND_DELAY);
    if (!SYMBOL_LANDED_VO.empty())
        playDirect(SYMBOL_LANDED_VO);
    else
        Audio::tryToPlaySoundMap(SOUND_MAPPED_SYMBOL_LANDED_VO);

    Shared<SlotSymbol> tw;
    // There is no early exit, so if the column holds more than one "TW", the last one is used.
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(TW_REEL)) {
        if (symbol->serverName() == "TW")
            tw = symbol;
    }
    const Ref<SceneObject> twObject = tw ? tw->sceneObject() : nullptr;
    if (!twObject)
        logError("No TW symbol found.");
    // twObject is set only when tw is, so testing it covers both. Without a symbol the
    // anticipation and the slide are skipped, but the launcher and the base callback still run.
    if (twObject && WILD_ANTICIPATION_DURATION > 0) {
        tw->animateAnticipation();
        co_yield RuxoWaitForSeconds(WILD_ANTICIPATION_DURATION);
    }
    if (twObject) {
        // The layer is raised before the slide, so the symbol is drawn on the expansion layer
        // while it passes the other cells of its reel.
        CommonSceneObject::setLayerRecursively(twObject, SYMBOL_LAYER_DURING_EXPAND);
        const List<Shared<SlotSymbol>> column = reelGame->engine->getVisibleSymbolsAt(TW_REEL);
        const Ref<SceneObject> bottom = column.empty() ? nullptr : column.back()->sceneObject();
        // If the symbol is already in the bottom cell, the tween goes to its own position and
        // still takes TIME_SLIDE_SC_SYMBOL.
        if (tweenTWSymbol && bottom) {
            co_yield RuxoTweenYieldInstruction(Tween::moveTo(
                twObject, bottom->transform()->position(), {.time = TIME_SLIDE_SC_SYMBOL, .ease = Ease::InQuad}));
        }
    }

    if (const Ref<Animator> launchAnimator = launcher()) {
        playDirect(SYMBOL_EXPAND_SOUND);
        playDirect(SYMBOL_EXPAND_VO, 2.5f);
        launchAnimator->play(WILD_EXPAND_ANIMATOR_NAME);
        playDirect(SYMBOL_FILL_VO, TW_FILL_VO_DELAY);
        // A played state may not be current until a later frame. Without this wait, the loop
        // further down that waits for the state to end could fall through at once.
        while (launchAnimator && !launchAnimator->isInState(WILD_EXPAND_ANIMATOR_NAME))
            co_yield nextFrame;
        // Counted from the moment the expansion is seen to run, so that the symbol vanishes once
        // the animation has had time to cover it.
        co_yield RuxoWaitForSeconds(SYMBOL_HIDE_DELAY);
        if (twObject)
            twObject->setActive(false);
        while (launchAnimator && launchAnimator->isInState(WILD_EXPAND_ANIMATOR_NAME))
            co_yield nextFrame;
        // Waits for the open state only if the expansion has led into it; otherwise it passes
        // straight through.
        while (launchAnimator && launchAnimator->isInState(WILD_OPEN_ANIMATOR_NAME))
            co_yield nextFrame;
    }
    // Undoes the layer change and the hiding before the base callback starts, also when there was
    // no launcher.
    if (twObject) {
        CommonSceneObject::setLayerRecursively(twObject, Layers::ID_SLOT_REELS);
        twObject->setActive(true);
    }
    co_yield StartCoroutine(SymbolExpansionReelReplacementModule::executeOnReelsStoppedCallback());
}

Routine TWFeatureModule::expandReelFromMutation(Shared<StandardMutation> mutation)
{
    // The end sound and the launcher's closing animation must wait for all of this routine, or
    // they would play over the fills.
    co_yield StartCoroutine(expandEachReel(mutation));
    playDirect(FEATURE_END_SOUND);
    if (const Ref<Animator> launchAnimator = launcher(); launchAnimator && !WILD_END_ANIMATION_NAME.empty())
        launchAnimator->play(WILD_END_ANIMATION_NAME);
}

Routine TWFeatureModule::expandReelAt(int reelID)
{
    // Recorded before the animator is looked up, so a reel without a fill counts as wild too.
    if (reelsWithWilds.hasIndex(reelID))
        reelsWithWilds[reelID] = true;
    // Plays as the last reel begins, not after it: the delay of 0.7 runs alongside its fill.
    if (reelID == lastReel)
        playDirect(FEATURE_END_VO, 0.7f);

    // The trigger's own reel needs no fill, because the launcher has already expanded there; it
    // goes straight to the renaming below.
    if (reelID != TW_REEL) {
        // The fill follows the reel's height: index 1 takes the 1X4 state, index 2 the 1X5, and
        // the rest, such as index 3, the 1X6.
        const std::string fill = reelID == 1 ? WILD_1X4_ANIMATOR_NAME
            : reelID == 2                    ? WILD_1X5_ANIMATOR_NAME
                                             : WILD_1X6_ANIMATOR_NAME;
        const Ref<Animator> animator = wildAnimators.hasIndex(reelID) ? wildAnimators[reelID] : nullptr;
        // With no picture to cover the symbols, the reel is handed to turnReelWild and the
        // renaming at the end is skipped. An entry that exists but is empty logs both messages.
        if (!animator) {
            if (wildAnimators.hasIndex(reelID))
                logError("Trying to mutate a reel that doesn't have a wild animator.");
            logError("No wild Animators set for " + std::to_string(reelID));
            turnReelWild(reelID);
            co_return;
        }
        playDirect(SYMBOL_FILL_SOUND_START, SYMBOL_FILL_SOUND_START_DELAY);
        // The launcher acts again for each filled reel, and the delay lets its shot leave before
        // the fill appears.
        if (const Ref<Animator> launchAnimator = launcher(); launchAnimator && !WILD_LAUNCHER_ANIMATION_NAME.empty()) {
            launchAnimator->play(WILD_LAUNCHER_ANIMATION_NAME);
            co_yield RuxoWaitForSeconds(WILD_LAUNCHER_EJECT_DELAY);
        }
        if (!SYMBOL_FILL_SOUND.empty())
            playDirect(SYMBOL_FILL_SOUND, SYMBOL_FILL_SOUND_DELAY);
        else if (Audio::canSoundBeMapped(SOUND_MAPPED_SYMBOL_FILL_SOUND))
            Audio::playWithDelay(Audio::soundMap(SOUND_MAPPED_SYMBOL_FILL_SOUND), SYMBOL_FILL_SOUND_DELAY);
        animator->play(fill);
        // The same pair of waits as for the launcher: first until the state is entered, then until
        // it is left, so the reel is renamed only after its fill has played.
        while (animator && !animator->isInState(fill))
            co_yield nextFrame;
        while (animator && animator->isInState(fill))
            co_yield nextFrame;
    }
    // The wild is the fill's picture: the symbols beneath stay, but answer as wilds when the reels are checked.
    if (const Shared<SlotReel> reel = ReelHelpers::reelAt(reelGame, reelID)) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
            symbol->debugName = "WD";
        reel->slideSymbols(0, false);
    }
}

Routine TWFeatureModule::executeOnPreSpin()
{
    // Five entries, one per reel; without this reset, last spin's fills would come back after the
    // next big win.
    reelsWithWilds = List<bool>(5, false);
    setAllTo(WILD_DEFAULT_ANIMATOR_NAME);
    co_return;
}

void TWFeatureModule::executeOnExecuteOnBigWinEnd()
{
    for (int i = 0; i < wildAnimators.count(); ++i) {
        if (!wildAnimators[i])
            continue;
        std::string state = WILD_DEFAULT_ANIMATOR_NAME;
        // wildAnimators may be longer than the five flags, so the index is checked first. With
        // reels 1 and 4 filled and the launcher at 4, animator 1 gets the final 1X4 state,
        // animator 4 the final TW state, and the others the default.
        if (i < 5 && reelsWithWilds[i]) {
            state = i == TW_LAUNCH_REEL_ID ? FINAL_TW_ANIMATOR_NAME
                : i == 1                   ? FINAL_1X4_ANIMATOR_NAME
                : i == 2                   ? FINAL_1X5_ANIMATOR_NAME
                : i == 3                   ? FINAL_1X6_ANIMATOR_NAME
                                           : FINAL_TW_ANIMATOR_NAME;
        }
        // An empty name leaves that animator in its present state.
        if (!state.empty())
            wildAnimators[i]->play(state);
    }
}

} // namespace casino
