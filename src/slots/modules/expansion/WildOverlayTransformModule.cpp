/*
 * Reveals which symbol the server has chosen to turn wild, before the reels stop.
 * executePreReelsStopSpinning reads the name into mutationTarget and plays the reveal; in free
 * spins an indicator then flies to that symbol's place at the top. In the base game the reveal
 * sets doWildReplacement and may change the reels' stop sounds, and executeOnPreSpin takes it all
 * back before the next spin. The inspector lists for visuals and override animations run parallel
 * to symbolOrderList, so one index serves them all.
 */
#include "slots/modules/expansion/WildOverlayTransformModule.h"

#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/WildOverlayTransformFreeSpinSymbolIndicator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(WildOverlayTransformModule, SlotModule);

namespace {

constexpr const char* M1_NAME = "M1";
constexpr const char* M1_TALL_NAME = "M1-2A";
constexpr float RESUME_MUSIC_FADEOUT = 2.0f;

// The override lists may be shorter than symbolOrderList, and a name that isn't found gives -1;
// both end in the fallback instead of a read outside the list.
template <typename T>
T entryFor(const List<T>& list, int index, T fallback)
{
    return index >= 0 && list.hasIndex(index) ? list[index] : fallback;
}

} // namespace

void WildOverlayTransformModule::describe(Description<WildOverlayTransformModule>& type)
{
    using Module = WildOverlayTransformModule;
    type.field("wildEffectAnimator", &Module::wildEffectAnimator)
        .field("shroud", &Module::shroud)
        .field("wildEffectSymbols", &Module::wildEffectSymbols)
        .field("hasSpecialCaseForM1", &Module::hasSpecialCaseForM1)
        .field("symbolOrderList", &Module::symbolOrderList)
        .field("FEATURE_HIDDEN_ANIM_NAME", &Module::FEATURE_HIDDEN_ANIM_NAME)
        .field("FEATURE_EFFECT_START_ANIM_NAME", &Module::FEATURE_EFFECT_START_ANIM_NAME)
        .field("FEATURE_EFFECT_M1_START_ANIM_NAME", &Module::FEATURE_EFFECT_M1_START_ANIM_NAME)
        .field("FEATURE_EFFECT_IDLE_ANIM_NAME", &Module::FEATURE_EFFECT_IDLE_ANIM_NAME)
        .field("showFeatureEffectIdleAnim", &Module::showFeatureEffectIdleAnim)
        .field("FEATURE_EFFECT_M1_IDLE_ANIM_NAME", &Module::FEATURE_EFFECT_M1_IDLE_ANIM_NAME)
        .field("REEL_STOP_SOUND_IF_HAS_WILD", &Module::REEL_STOP_SOUND_IF_HAS_WILD)
        .field("EFFECT_START_FANFARE_SOUND", &Module::EFFECT_START_FANFARE_SOUND)
        .field("EFFECT_START_SFX_SOUND", &Module::EFFECT_START_SFX_SOUND)
        .field("EFFECT_START_VO_SOUND", &Module::EFFECT_START_VO_SOUND)
        .field("EFFECT_START_VO_SOUND_DELAY", &Module::EFFECT_START_VO_SOUND_DELAY)
        .field("WILD_OVERLAY_APPLIED_VO", &Module::WILD_OVERLAY_APPLIED_VO)
        .field("isWildOverlayAppliedVoPlayedOnce", &Module::isWildOverlayAppliedVoPlayedOnce)
        .field("symbolFeatureEffectStartAnimOverrides", &Module::symbolFeatureEffectStartAnimOverrides)
        .field("symbolFeatureEffectStartAnimOverridesLengths", &Module::symbolFeatureEffectStartAnimOverridesLengths)
        .field("symbolFeatureEffectIdleAnimOverrides", &Module::symbolFeatureEffectIdleAnimOverrides)
        .field("FEATURE_EFFECT_START_ANIM_LENGTH", &Module::FEATURE_EFFECT_START_ANIM_LENGTH)
        .field("SYMBOL_SHOW_IDLE_TIME", &Module::SYMBOL_SHOW_IDLE_TIME)
        .field("SYMBOL_REVEAL_SOUND_NAME", &Module::SYMBOL_REVEAL_SOUND_NAME)
        .field("SYMBOL_REVEAL_SOUND_DELAY", &Module::SYMBOL_REVEAL_SOUND_DELAY)
        .field("revealSequenceAudio", &Module::revealSequenceAudio)
        .field("RESUME_MUSIC_KEY", &Module::RESUME_MUSIC_KEY)
        .field("flyTopPoints", &Module::flyTopPoints)
        .field("symbolIndicatorTemplate", &Module::symbolIndicatorTemplate)
        .field("WILD_INDICATOR_TRAVEL_SOUND", &Module::WILD_INDICATOR_TRAVEL_SOUND)
        .field("WILD_INDICATOR_ARRIVE_SOUND", &Module::WILD_INDICATOR_ARRIVE_SOUND)
        .field("TIME_TO_FLY_TO_SYMBOL_AT_TOP", &Module::TIME_TO_FLY_TO_SYMBOL_AT_TOP)
        .field("SYMBOL_INDICATOR_M1_SCALE", &Module::SYMBOL_INDICATOR_M1_SCALE)
        .field("SYMBOL_INDICATOR_OTHER_MAJOR_SCALE", &Module::SYMBOL_INDICATOR_OTHER_MAJOR_SCALE)
        .field("SYMBOL_INDICATOR_MINOR_SCALE", &Module::SYMBOL_INDICATOR_MINOR_SCALE)
        .field("INDICATOR_START_Z_POS", &Module::INDICATOR_START_Z_POS)
        .field("SYMBOL_INDICATOR_ARRIVE_VOS", &Module::SYMBOL_INDICATOR_ARRIVE_VOS)
        .field("SYMBOL_INDICATOR_ARRIVE_VO_DELAY", &Module::SYMBOL_INDICATOR_ARRIVE_VO_DELAY);
}

void WildOverlayTransformModule::playKey(const std::string& key, float delay)
{
    if (!key.empty())
        Audio::play(key, 1, 0, delay, 0);
}

bool WildOverlayTransformModule::needsToExecutePreReelsStopSpinning()
{
    return reelGame->mutationManager && !reelGame->mutationManager->mutations.empty();
}

Routine WildOverlayTransformModule::executePreReelsStopSpinning()
{
    // Kept as a member because the flight and the next executeOnPreSpin need it after the reveal.
    // An empty name means there is nothing to replace, so no effect starts.
    mutationTarget = readMutationTarget(*reelGame);
    if (mutationTarget.empty())
        co_return;
    co_yield StartCoroutine(playWildOverlayReveal(mutationTarget));
    if (reelGame->isFreeSpinGame())
        co_yield StartCoroutine(flySymbolToIndicator());
}

Routine WildOverlayTransformModule::executeOnPreSpin()
{
    isWildOverlayAppliedVoPlayed = false;
    // Must come before the clear below, since a filled mutationTarget is the sign that overlays
    // were shown. In free spins they are left on.
    if (!reelGame->isFreeSpinGame() && !mutationTarget.empty())
        hideAllWildOverlays();
    mutationTarget.clear();
    doWildReplacement = false;
    co_return;
}

void WildOverlayTransformModule::hideAllWildOverlays()
{
    hideAllWildOverlays(*reelGame);
}

void WildOverlayTransformModule::hideAllWildOverlays(const ReelGame& game)
{
    // The lower parts of a tall symbol draw nothing of their own, so they have no look to put back.
    for (const Shared<SlotReel>& reel : game.engine->getReelArray()) {
        // Goes through symbolList rather than the visible symbols, so a symbol outside the window
        // doesn't scroll in with an old overlay.
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (symbol->getAnimator())
                symbol->hideWild();
        }
    }
}

// Only the first mutation is read, and a missing outcome or an empty list gives an empty name.
// "M1" becomes "M1-2A", while "M3" stays "M3"; symbolOrderList has to hold the name in that final
// form.
std::string WildOverlayTransformModule::readMutationTarget(const ReelGame& game)
{
    const List<Shared<JSON>> mutations = game.outcome ? game.outcome->getMutations() : List<Shared<JSON>>();
    const std::string target = mutations.empty() ? std::string() : mutations.front()->getString("replace_symbol");
    return target == M1_NAME ? std::string(M1_TALL_NAME) : target;
}

// The caller decides what is wild and how an instance is made. A wild is built from the plain
// server name with the overlay switched on, while other symbols keep their full name. A null from
// makeInstance is passed on.
Ref<SymbolAnimator> WildOverlayTransformModule::getSymbolInstance(const std::string& name,
    const std::function<bool(const std::string& serverName)>& isWild,
    const std::function<Ref<SymbolAnimator>(const std::string& name)>& makeInstance)
{
    const std::string serverName = SlotSymbol::getServerNameFromName(name);
    if (!isWild(serverName))
        return makeInstance(name);
    const Ref<SymbolAnimator> animator = makeInstance(serverName);
    if (animator)
        animator->showWild();
    return animator;
}

// Leaves the shroud alone, so flySymbolToIndicator can clear the effect while the reels stay
// covered during the flight.
void WildOverlayTransformModule::hideFeatureAnimation()
{
    if (wildEffectAnimator)
        wildEffectAnimator->play(FEATURE_HIDDEN_ANIM_NAME);
}

void WildOverlayTransformModule::hideFeature()
{
    if (shroud)
        shroud->setActive(false);
    hideFeatureAnimation();
}

// Returns -1 after logging, so whoever uses the result as an index must allow for it, as entryFor
// does.
int WildOverlayTransformModule::getTargetSymbolIndex(const std::string& symbolName) const
{
    const int index = symbolOrderList.indexOf(symbolName);
    if (index < 0)
        logError("WildOverlayTransformModule::getTargetSymbolIndex() - symbolName not found in symbolOrderList!");
    return index;
}

std::string WildOverlayTransformModule::getSymbolFeatureEffectStartAnimOverride(const std::string& symbolName) const
{
    return entryFor(symbolFeatureEffectStartAnimOverrides, getTargetSymbolIndex(symbolName), std::string());
}

std::string WildOverlayTransformModule::getSymbolFeatureEffectIdleAnimOverride(const std::string& symbolName) const
{
    return entryFor(symbolFeatureEffectIdleAnimOverrides, getTargetSymbolIndex(symbolName), std::string());
}

// The 0 for a missing entry isn't a length: playStartState takes it as a request for the usual
// one.
float WildOverlayTransformModule::getSymbolFeatureEffectStartAnimOverridesLength(const std::string& symbolName) const
{
    return entryFor(symbolFeatureEffectStartAnimOverridesLengths, getTargetSymbolIndex(symbolName), 0.0f);
}

void WildOverlayTransformModule::turnOnSymbolVisual(const std::string& symbolName)
{
    const int index = symbolOrderList.indexOf(symbolName);
    // An unknown name leaves the visuals as they were, rather than switching them all off.
    if (index < 0) {
        logError("WildOverlayTransformModule::turnOnSymbolVisual() - symbolName not found in symbolOrderList!");
        return;
    }
    for (int i = 0; i < wildEffectSymbols.count(); ++i) {
        // Exactly one visual stays on: with index 2, entry 2 is activated and the others are
        // deactivated, including the one from the last reveal.
        if (wildEffectSymbols[i])
            wildEffectSymbols[i]->setActive(i == index);
    }
}

void WildOverlayTransformModule::playIndicatorArriveVO(int voIndex)
{
    // Symbols without a line of their own stay silent.
    if (SYMBOL_INDICATOR_ARRIVE_VOS.hasIndex(voIndex))
        playKey(SYMBOL_INDICATOR_ARRIVE_VOS[voIndex], SYMBOL_INDICATOR_ARRIVE_VO_DELAY);
}

// Matches part of the name, so both "M1" and "M1-2A" qualify, but only in games that set
// hasSpecialCaseForM1.
bool WildOverlayTransformModule::isM1Path(const std::string& symbolName) const
{
    return hasSpecialCaseForM1 && symbolName.find(M1_NAME) != std::string::npos;
}

// The state is taken by value because a coroutine keeps only its own copies of such parameters
// once it is suspended; a reference could outlive the caller's string.
Routine WildOverlayTransformModule::playStartState(std::string state, float overrideLength)
{
    if (wildEffectAnimator)
        wildEffectAnimator->play(state);
    // The wait is a set time and doesn't follow the animator: an override length of 1.5 waits 1.5,
    // while 0 falls back to FEATURE_EFFECT_START_ANIM_LENGTH.
    co_yield RuxoWaitForSeconds(overrideLength > 0 ? overrideLength : FEATURE_EFFECT_START_ANIM_LENGTH);
}

// Has to run while the reels still spin, because it changes what they play when they stop. It
// compares whole names with each reel's final stops.
void WildOverlayTransformModule::markReelsThatShowTheWild(const std::string& symbolName)
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        for (const std::string& name : reel->getFinalReelStopsSymbolNames()) {
            if (name != symbolName)
                continue;
            if (!REEL_STOP_SOUND_IF_HAS_WILD.empty())
                reel->reelStopSoundOverride = REEL_STOP_SOUND_IF_HAS_WILD;
            // With isWildOverlayAppliedVoPlayedOnce set, only the first reel with a match speaks
            // in a spin. If three reels match, one gets the voice, but all three get the stop
            // sound.
            if (!WILD_OVERLAY_APPLIED_VO.empty()
                && (!isWildOverlayAppliedVoPlayedOnce || !isWildOverlayAppliedVoPlayed)) {
                reel->reelStopVOSound = WILD_OVERLAY_APPLIED_VO;
                isWildOverlayAppliedVoPlayed = true;
            }
        }
    }
}

Routine WildOverlayTransformModule::playWildOverlayReveal(std::string symbolName)
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    // Having no active game counts as the base game.
    const bool isBaseGame = !game || !game->isFreeSpinGame();

    if (shroud)
        shroud->setActive(true);
    // The whole sequence is waited for, so the fanfare and the effect start only after it.
    if (revealSequenceAudio.Count() > 0)
        co_yield StartCoroutine(AudioListController::playListOfAudioInformation(revealSequenceAudio));
    playKey(EFFECT_START_FANFARE_SOUND);
    playKey(EFFECT_START_SFX_SOUND);
    playKey(EFFECT_START_VO_SOUND, EFFECT_START_VO_SOUND_DELAY);

    turnOnSymbolVisual(symbolName);
    const std::string startOverride = getSymbolFeatureEffectStartAnimOverride(symbolName);
    const std::string idleOverride = getSymbolFeatureEffectIdleAnimOverride(symbolName);
    // The length is looked up only with an override in place; a length alone doesn't change the
    // usual animation's wait.
    const float startOverrideLength =
        startOverride.empty() ? 0 : getSymbolFeatureEffectStartAnimOverridesLength(symbolName);
    playKey(SYMBOL_REVEAL_SOUND_NAME, SYMBOL_REVEAL_SOUND_DELAY);

    const bool isM1 = isM1Path(symbolName);
    const std::string& usualStart = isM1 ? FEATURE_EFFECT_M1_START_ANIM_NAME : FEATURE_EFFECT_START_ANIM_NAME;
    co_yield StartCoroutine(playStartState(startOverride.empty() ? usualStart : startOverride, startOverrideLength));

    // Set only after the start animation has run its time, so the replacement doesn't begin before
    // the reveal has been seen. Free spins skip this block.
    if (isBaseGame) {
        doWildReplacement = true;
        if (!isM1)
            markReelsThatShowTheWild(symbolName);
    }
    if (showFeatureEffectIdleAnim) {
        const std::string& usualIdle = isM1 ? FEATURE_EFFECT_M1_IDLE_ANIM_NAME : FEATURE_EFFECT_IDLE_ANIM_NAME;
        const std::string idle = idleOverride.empty() ? usualIdle : idleOverride;
        // The M1 path plays no idle state without a name for it; the other path plays the one it has.
        if (!idle.empty() || !isM1) {
            if (wildEffectAnimator)
                wildEffectAnimator->play(idle);
            co_yield RuxoWaitForSeconds(SYMBOL_SHOW_IDLE_TIME);
        }
    }
    // In free spins the shroud and the effect must stay up here, because flySymbolToIndicator
    // follows and hides them itself.
    if (isBaseGame)
        hideFeature();
    // The key is optional, and without one the music is left as it is. The M1 path doesn't switch
    // it either.
    if (!isM1 && RESUME_MUSIC_KEY)
        Audio::switchMusicKeyImmediate(Audio::soundMap(*RESUME_MUSIC_KEY), RESUME_MUSIC_FADEOUT);
}

Routine WildOverlayTransformModule::flySymbolToIndicator()
{
    // Adds to the list on each reveal; executeOnPreSpin doesn't empty it, so the wilds gathered in
    // earlier spins remain.
    activeWilds.push_back(mutationTarget);
    hideFeatureAnimation();

    const Ref<SceneObject> made = instantiate(symbolIndicatorTemplate, transform());
    made->transform()->setLocalPosition({0, 0, INDICATOR_START_Z_POS});
    made->setActive(true);
    const Ref<WildOverlayTransformFreeSpinSymbolIndicator> indicator =
        made->component<WildOverlayTransformFreeSpinSymbolIndicator>();
    indicator->setParticleTrailVisible(true);

    const bool isM1 = isM1Path(mutationTarget);
    // Two different numbers are used from here on: this index is the place in symbolOrderList and
    // picks the picture, while symbolNumber below picks the landing point and the voice.
    const int index = getTargetSymbolIndex(mutationTarget);
    indicator->playSymbolAnimation(index, isM1);

    // Takes the number after the first letter and counts it from 0: "M3" gives "3" and then 2.
    // std::stoi stops at the first character that isn't a digit, so a tail such as "-2A" does no
    // harm, but it throws if no digit follows the letter.
    const int symbolNumber = std::stoi(SlotSymbol::getShortNameFromName(mutationTarget).substr(1)) - 1;
    // The tall M1 is tested by its exact name before the check for majors, so its own scale wins.
    const float scale = mutationTarget == M1_TALL_NAME ? SYMBOL_INDICATOR_M1_SCALE
        : SlotSymbol::isMajorFromName(mutationTarget)  ? SYMBOL_INDICATOR_OTHER_MAJOR_SCALE
                                                       : SYMBOL_INDICATOR_MINOR_SCALE;
    // Needs a point set in flyTopPoints for each symbol number that can be chosen.
    const Vec3 top = flyTopPoints[symbolNumber]->transform()->position();
    // Keeps the indicator's own depth, so it moves only across the screen and stays at the layer
    // INDICATOR_START_Z_POS gave it.
    const Vec3 target{top.x, top.y, made->transform()->position().z};

    playKey(WILD_INDICATOR_TRAVEL_SOUND);
    // Both tweens start together with the same time and easing, and neither is waited for
    // directly. The pause after them has the same length, so the arrival sounds fall as the
    // indicator lands.
    Tween::moveTo(made, target, {.time = TIME_TO_FLY_TO_SYMBOL_AT_TOP, .ease = Ease::InOutQuad});
    Tween::scaleTo(made, Vec3{scale, scale, 1}, {.time = TIME_TO_FLY_TO_SYMBOL_AT_TOP, .ease = Ease::InOutQuad});
    co_yield RuxoWaitForSeconds(TIME_TO_FLY_TO_SYMBOL_AT_TOP);

    playKey(WILD_INDICATOR_ARRIVE_SOUND);
    playIndicatorArriveVO(symbolNumber);
    indicator->setParticleTrailVisible(false);
    // An indicator that hides its picture during the flight gets it back on landing.
    if (indicator->shouldHideSymbolDurningTween)
        indicator->turnOnSymbolVisual(index);
    // The shroud goes only now, so the reels stay covered until the indicator has arrived.
    hideFeature();
}

} // namespace casino
