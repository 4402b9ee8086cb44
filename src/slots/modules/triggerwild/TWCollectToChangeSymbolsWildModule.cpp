/*
 * Collects trigger symbols across spins to turn portraits wild. A trigger fills the next light of
 * the current portrait; when the portrait is full its overlay plays, its symbol name joins the
 * game's permanent wilds, and matching symbols on the reels are changed. lightCounter and
 * portraitIndex carry this progress from stop to stop, and the symbol set-up hook reads
 * portraitIndex to make newly set up symbols of finished portraits wild. Separately, a coroutine
 * started in onCreate keeps the lit lights glowing until the game ends.
 */
#include "slots/modules/triggerwild/TWCollectToChangeSymbolsWildModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(TWCollectToChangeSymbolsWildModule, SlotModule);

namespace {

constexpr const char* TRIGGER_SYMBOL = "TW";

void playMapped(const std::string& key)
{
    Audio::play(Audio::soundMap(key));
}

// For sounds that a game may leave out: an unmapped key is skipped instead of being passed to
// soundMap.
void playIfMapped(const std::string& key)
{
    if (Audio::canSoundBeMapped(key))
        playMapped(key);
}

} // namespace

void TWCollectToChangeSymbolsWildModule::describe(Description<TWCollectToChangeSymbolsWildModule>& type)
{
    using Module = TWCollectToChangeSymbolsWildModule;
    type.field("NUM_LIGHTS_PER_PORTRAIT", &Module::NUM_LIGHTS_PER_PORTRAIT)
        .field("possibleWilds", &Module::possibleWilds)
        .field("wildLightAnimators", &Module::wildLightAnimators)
        .field("WILD_LIGHT_ON_ANIM_NAME", &Module::WILD_LIGHT_ON_ANIM_NAME)
        .field("WILD_LIGHT_GLOW_ANIM_NAME", &Module::WILD_LIGHT_GLOW_ANIM_NAME)
        .field("wildOverlayAnimators", &Module::wildOverlayAnimators)
        .field("WILD_OVERLAY_TRANSITION_WILD_ANIM_NAME", &Module::WILD_OVERLAY_TRANSITION_WILD_ANIM_NAME)
        .field("WILD_OVERLAY_SPARKLE_ANIM_NAME", &Module::WILD_OVERLAY_SPARKLE_ANIM_NAME)
        .field("twTrailEffect", &Module::twTrailEffect)
        .field("TW_SEQUENCE_END_FINAL_DELAY", &Module::TW_SEQUENCE_END_FINAL_DELAY)
        .field("isUsingGeneralWildTransformSound", &Module::isUsingGeneralWildTransformSound)
        .field("isUsingFullWildSymbols", &Module::isUsingFullWildSymbols)
        .field("transformSymbolToWildEffectTemplate", &Module::transformSymbolToWildEffectTemplate)
        .field("TRANSFORM_SYMBOL_EFFECT_ANIM_LENGTH", &Module::TRANSFORM_SYMBOL_EFFECT_ANIM_LENGTH)
        .field("TIME_BEFORE_CHANGING_SYMBOL_TO_WILD", &Module::TIME_BEFORE_CHANGING_SYMBOL_TO_WILD)
        .field("TIME_BETWEEN_SYMBOL_TRANSFORMATIONS", &Module::TIME_BETWEEN_SYMBOL_TRANSFORMATIONS)
        .field("doesFirstReelIgnoresWilds", &Module::doesFirstReelIgnoresWilds);
}

void TWCollectToChangeSymbolsWildModule::onCreate()
{
    // Exists only with a template, which is why transformVisibleSymbolsToWilds tests the template
    // before starting the effect routine.
    if (transformSymbolToWildEffectTemplate)
        transformSymbolToWildEffectCacher = makeShared<SceneObjectCacher>(transformSymbolToWildEffectTemplate);
    SlotModule::onCreate();
    glowLoop = StartCoroutine(loopAllWildLightGlows());
}

bool TWCollectToChangeSymbolsWildModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (symbol->serverName() == TRIGGER_SYMBOL)
            return true;
    }
    return false;
}

Routine TWCollectToChangeSymbolsWildModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (!stoppedReel->isAnticipationReel())
        playIfMapped(TRIGGER_SYMBOL_LAND_SOUND_KEY);
    co_return;
}

bool TWCollectToChangeSymbolsWildModule::needsToExecuteOnReelsStoppedCallback()
{
    return reelGame->engine->getSymbolCount(TRIGGER_SYMBOL) > 0;
}

Routine TWCollectToChangeSymbolsWildModule::executeOnReelsStoppedCallback()
{
    // Gathered before the first wait, so symbols changed during the sequence cannot alter the list
    // being walked.
    List<Shared<SlotSymbol>> triggers;
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getAllVisibleSymbols()) {
        if (symbol->serverName() == TRIGGER_SYMBOL)
            triggers.push_back(symbol);
    }
    for (int i = 0; i < triggers.count(); ++i) {
        // With the last overlay's portrait finished, remaining triggers are passed over without
        // sound or light.
        if (portraitIndex >= wildOverlayAnimators.count())
            continue;
        const Shared<SlotSymbol> trigger = triggers[i];
        playMapped(TRIGGER_SYMBOL_ANIMATE_SOUND_KEY);
        trigger->animateOutcome();
        playMapped(TRIGGER_SYMBOL_ANIMATE_VO_SOUND_KEY);

        // The lights of all portraits lie in one list, portrait after portrait. With 3 lights
        // each, portrait 1 with two lights already filled takes index 2 + 3 * 1 = 5.
        const int lightIndex = lightCounter + NUM_LIGHTS_PER_PORTRAIT * portraitIndex;
        const Ref<Animator> light = wildLightAnimators.hasIndex(lightIndex) ? wildLightAnimators[lightIndex] : nullptr;
        if (twTrailEffect && light && trigger->sceneObject()) {
            co_yield StartCoroutine(twTrailEffect->animateParticleTrail(
                trigger->sceneObject()->transform()->position(), light->transform()->position(), transform()));
        }
        if (light) {
            light->play(WILD_LIGHT_ON_ANIM_NAME);
            litWildLightAnimators.push_back(light);
        }
        // Counts even where no animator exists at that index, so progress does not depend on the
        // set-up of the lights.
        ++lightCounter;

        if (lightCounter >= NUM_LIGHTS_PER_PORTRAIT) {
            const std::string name = possibleWilds.hasIndex(portraitIndex) ? possibleWilds[portraitIndex] : "";
            // A name that is already permanent skips the sounds, the overlay and the changes, but
            // the portrait still counts as finished.
            if (!reelGame->permanentWildReels.contains(name)) {
                if (isUsingGeneralWildTransformSound)
                    playMapped(WILD_TRANSFORM_GENERAL_SOUND_KEY);
                else
                    playIfMapped(WILD_TRANSFORM_PREFIX + name);
                if (Audio::canSoundBeMapped(TW_EFFECT_SEQUENCE_END_SOUND_KEY)) {
                    playMapped(TW_EFFECT_SEQUENCE_END_SOUND_KEY);
                    playMapped(TW_EFFECT_SEQUENCE_END_VO_SOUND_KEY);
                }
                co_yield StartCoroutine(CommonAnimation::playAnimAndWait(
                    wildOverlayAnimators[portraitIndex], WILD_OVERLAY_TRANSITION_WILD_ANIM_NAME, 0, 0));
                reelGame->permanentWildReels.push_back(name);
                co_yield StartCoroutine(transformVisibleSymbolsToWilds(name));
            }
            // Raised only after the visible symbols have changed; from here on
            // needsToExecuteAfterSymbolSetup also covers this portrait.
            ++portraitIndex;
            lightCounter = 0;
        } else if (!WILD_OVERLAY_SPARKLE_ANIM_NAME.empty()) {
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(wildOverlayAnimators[portraitIndex], WILD_OVERLAY_SPARKLE_ANIM_NAME));
        }
    }
    co_yield RuxoWaitForSeconds(TW_SEQUENCE_END_FINAL_DELAY);
    // A counter that differs from the last stop's and now reads zero has just filled a portrait.
    // If the last stop ended at 2 of 3 lights, one trigger brings it to 0, and the name of the
    // portrait before portraitIndex goes to showWilds.
    if (lightCounter != prevLightCounter && lightCounter == 0 && portraitIndex > 0
        && possibleWilds.hasIndex(portraitIndex - 1))
        reelGame->showWilds(possibleWilds[portraitIndex - 1], 0);
    prevLightCounter = lightCounter;
}

Routine TWCollectToChangeSymbolsWildModule::transformVisibleSymbolsToWilds(std::string targetSymbolToChange)
{
    // Reel indexes start at 0 here, so starting at 1 leaves out the first reel; the set-up hook
    // makes the same exception through reelID 1.
    const int firstReel = doesFirstReelIgnoresWilds ? 1 : 0;
    for (int reel = firstReel; reel < reelGame->engine->getReelRootsLength(0); ++reel) {
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reel, -1)) {
            if (symbol->serverName() != targetSymbolToChange)
                continue;
            // The effect runs on its own, and the wait below decides how far into it the symbol
            // changes.
            if (transformSymbolToWildEffectTemplate)
                StartCoroutine(playSymbolTransformEffectOnSymbol(symbol));
            if (TIME_BEFORE_CHANGING_SYMBOL_TO_WILD != 0)
                co_yield RuxoWaitForSeconds(TIME_BEFORE_CHANGING_SYMBOL_TO_WILD);
            makeWild(symbol);
            if (TIME_BETWEEN_SYMBOL_TRANSFORMATIONS != 0)
                co_yield RuxoWaitForSeconds(TIME_BETWEEN_SYMBOL_TRANSFORMATIONS);
        }
    }
}

Routine TWCollectToChangeSymbolsWildModule::playSymbolTransformEffectOnSymbol(Shared<SlotSymbol> symbol)
{
    const Ref<SceneObject> effect = transformSymbolToWildEffectCacher->getInstance();
    effect->transform()->setParent(transform());
    // Placed by world position after the parent is set, so the effect sits on the symbol although
    // its parent is this module's transform.
    if (const Ref<SceneObject> shown = symbol->sceneObject())
        effect->transform()->setPosition(shown->transform()->position());
    effect->setActive(true);
    co_yield RuxoWaitForSeconds(TRANSFORM_SYMBOL_EFFECT_ANIM_LENGTH);
    transformSymbolToWildEffectCacher->releaseInstance(effect);
}

// isWildAlready must test the same form that is applied here: another symbol name in full mode, a
// wild display otherwise.
void TWCollectToChangeSymbolsWildModule::makeWild(const Shared<SlotSymbol>& symbol)
{
    if (isUsingFullWildSymbols)
        symbol->mutateTo(getWildSymbolName(symbol));
    else
        symbol->showWild();
}

bool TWCollectToChangeSymbolsWildModule::isWildAlready(const Shared<SlotSymbol>& symbol)
{
    return isUsingFullWildSymbols ? symbol->name == getWildSymbolName(symbol) : symbol->isWildShowing();
}

std::string TWCollectToChangeSymbolsWildModule::getWildSymbolName(const Shared<SlotSymbol>& symbol)
{
    const Vec2 size = symbol->getWidthAndHeightOfSymbol();
    const std::string flattened = SlotSymbol::constructNameFromDimensions(
        symbol->shortServerName() + "_wild_Flattened", static_cast<int>(size.x), static_cast<int>(size.y), 1, 1);
    // The flattened name needs both its symbol info and a game that uses optimized flattened
    // symbols; otherwise the server name with the postfix is returned.
    if (reelGame->findSymbolInfo(flattened, false) && reelGame->isGameUsingOptimizedFlattenedSymbols())
        return flattened;
    return symbol->serverName() + WILD_SYMBOL_POSTFIX;
}

bool TWCollectToChangeSymbolsWildModule::needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    if (portraitIndex == 0)
        return false;
    if (doesFirstReelIgnoresWilds && symbol->reel && symbol->reel->reelID == 1)
        return false;
    // Portraits below portraitIndex are finished: with portraitIndex 2, entries 0 and 1 are
    // compared. The second bound covers a list of names shorter than the portraits. A symbol that
    // is already wild is turned down, so it is not changed twice.
    for (int portrait = 0; portrait < portraitIndex && portrait < possibleWilds.count(); ++portrait) {
        if (symbol->shortServerName() == possibleWilds[portrait] && !isWildAlready(symbol))
            return true;
    }
    return false;
}

void TWCollectToChangeSymbolsWildModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    makeWild(symbol);
    symbol->debug = "Mutated " + symbol->debugName;
}

Routine TWCollectToChangeSymbolsWildModule::executeOnGameEnd()
{
    isGameEnded = true;
    if (glowLoop)
        StopCoroutine(glowLoop);
    co_return;
}

Routine TWCollectToChangeSymbolsWildModule::loopAllWildLightGlows()
{
    while (!isGameEnded) {
        // Waiting a frame here keeps the loop from spinning without a yield, and the test
        // guarantees a last element for the wait at the end.
        if (litWildLightAnimators.empty()) {
            co_yield nextFrame;
            continue;
        }
        // The lights restart in the same pass, so their glows begin together; one lit during the
        // wait joins at the next pass.
        for (int i = 0; i < litWildLightAnimators.count(); ++i) {
            const Ref<Animator> light = litWildLightAnimators[i];
            if (light && light->hasState(WILD_LIGHT_GLOW_ANIM_NAME, 0))
                light->play(WILD_LIGHT_GLOW_ANIM_NAME, 0);
        }
        // The most recently lit animator sets the length of the pass.
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(litWildLightAnimators.back()));
    }
}

} // namespace casino
