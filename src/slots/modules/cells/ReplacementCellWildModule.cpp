/*
 * Presents cells that the server turns into another symbol, in two phases. Before the reels stop,
 * it plays an optional intro and then places an effect with a sound on one cell after another,
 * noting each cell. When the reels have stopped, it removes the effects and changes the symbols in
 * the noted cells. The lists of effects and replacements carry the work from the first phase to
 * the second, and a subclass can decide through rememberCell which cells are noted.
 */
#include "slots/modules/cells/ReplacementCellWildModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ReplacementCellWildModule, SlotModule);

void ReplacementCellWildModule::MutationEffect::describe(Description<MutationEffect>& type)
{
    type.field("newSymbolName", &MutationEffect::newSymbolName)
        .field("revealSoundKeyOverride", &MutationEffect::revealSoundKeyOverride)
        .field("effectTemplate", &MutationEffect::effectTemplate);
}

void ReplacementCellWildModule::describe(Description<ReplacementCellWildModule>& type)
{
    using Module = ReplacementCellWildModule;
    type.field("introTemplate", &Module::introTemplate)
        .field("shouldSkipVO", &Module::shouldSkipVO)
        .field("INTRO_ANIMATION_TIME", &Module::INTRO_ANIMATION_TIME)
        .field("POST_VO_WAIT_TIME", &Module::POST_VO_WAIT_TIME)
        .field("MUTATE_STAGGER_TIME", &Module::MUTATE_STAGGER_TIME)
        .field("MUTATE_WAIT_TIME_1", &Module::MUTATE_WAIT_TIME_1)
        .field("MUTATE_WAIT_TIME_3", &Module::MUTATE_WAIT_TIME_3)
        .field("INTRO_TEMPLATE_OFFSET", &Module::INTRO_TEMPLATE_OFFSET)
        .field("MUTATED_SYMBOL_OFFSET", &Module::MUTATED_SYMBOL_OFFSET)
        .field("mutationEffects", &Module::mutationEffects)
        .field("introAnimations", &Module::introAnimations)
        .field("introAnimationSounds", &Module::introAnimationSounds)
        .field("DEPTH_ADJUSTMENT", &Module::DEPTH_ADJUSTMENT)
        .field("adjustOverlayEffectsByDepth", &Module::adjustOverlayEffectsByDepth)
        .field("WILD_INIT_KEY", &Module::WILD_INIT_KEY)
        .field("INIT_SOUND_DELAY", &Module::INIT_SOUND_DELAY)
        .field("INIT_BG_MUSIC_DELAY", &Module::INIT_BG_MUSIC_DELAY)
        .field("WILD_REVEAL_VO_KEY", &Module::WILD_REVEAL_VO_KEY)
        .field("WILD_REVEAL_VO_DELAY", &Module::WILD_REVEAL_VO_DELAY)
        .field("WILD_REVEAL_COLLECTION_KEY", &Module::WILD_REVEAL_COLLECTION_KEY)
        .field("WILD_REVEAL_SOUND_DELAY", &Module::WILD_REVEAL_SOUND_DELAY)
        .field("FEATURE_BG_MUSIC", &Module::FEATURE_BG_MUSIC);
}

void ReplacementCellWildModule::onCreate()
{
    SlotModule::onCreate();
    if (introTemplate)
        introTemplateCacher = makeShared<SceneObjectCacher>(introTemplate);
    // Used as an index into the sound keys, which therefore need two entries: 0 for the base game
    // and 1 for free spins.
    gameType = reelGame->isFreeSpinGame() ? 1 : 0;
    for (const MutationEffect& effect : mutationEffects) {
        // If several entries name the same symbol, the first one with a sound is kept.
        if (!effect.revealSoundKeyOverride.empty() && !wildRevealSoundOverrides.contains(effect.newSymbolName))
            wildRevealSoundOverrides.set(effect.newSymbolName, effect.revealSoundKeyOverride);
    }
}

// Both phases of the presentation accept exactly these types, so the check before the reels stop
// and the routine that follows cannot disagree.
bool ReplacementCellWildModule::isCellMutation(const StandardMutation& mutation)
{
    return mutation.type == "replacement_cell_wild" || mutation.type == "spotlight_reel_effect";
}

bool ReplacementCellWildModule::needsToExecutePreReelsStopSpinning()
{
    // Worked out afresh on each call, so that a mutation of an earlier spin does not leave it set.
    executeOnReelEnd = false;
    if (reelGame->mutationManager) {
        for (const auto& entry : reelGame->mutationManager->mutations) {
            const auto mutation = entry.as<StandardMutation>();
            // A mutation of the right type but without cells does not start the presentation,
            // which would otherwise play an intro for nothing.
            if (mutation && isCellMutation(*mutation) && !mutation->replacementCells.empty())
                executeOnReelEnd = true;
        }
    }
    return executeOnReelEnd;
}

Routine ReplacementCellWildModule::executePreReelsStopSpinning()
{
    PlayIntroSounds();
    // Stays null when there is no intro template, and the release further down is skipped then.
    Ref<SceneObject> intro;
    if (introTemplateCacher) {
        intro = introTemplateCacher->getInstance();
        intro->setActive(true);
        intro->transform()->setParent(transform(), Keep::Local);
        intro->transform()->setLocalPosition(INTRO_TEMPLATE_OFFSET);
        if (!introAnimations.empty()) {
            // One index picks both the animation and its sound, so the two lists must be in the
            // same order. If the sound list is shorter, the animation plays silently.
            const int index = Random::range(0, introAnimations.count());
            if (introAnimationSounds.hasIndex(index))
                Audio::play(introAnimationSounds[index]);
            // Not awaited: INTRO_ANIMATION_TIME sets the pace, whatever the length of the
            // animation picked.
            if (const Ref<Animator> animator = intro->component<Animator>())
                StartCoroutine(CommonAnimation::playAnimAndWait(animator, introAnimations[index]));
        }
        co_yield RuxoWaitForSeconds(INTRO_ANIMATION_TIME);
    }
    if (!shouldSkipVO)
        Audio::tryToPlaySoundMapWithDelay(WILD_REVEAL_VO_KEY[gameType], WILD_REVEAL_VO_DELAY);
    co_yield RuxoWaitForSeconds(POST_VO_WAIT_TIME);

    // The reveals overlap, so their coroutines are collected here and awaited together at the end.
    List<Shared<RuxoCoroutine>> started;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation || !isCellMutation(*mutation))
            continue;
        for (const StandardMutation::ReplacementCell& cell : mutation->replacementCells) {
            // A cell whose symbol has no effect gets none, rather than the one before it.
            Ref<SceneObject> effect;
            std::string effectName;
            // The loop does not stop at a match, so the last of several entries for a symbol
            // supplies the effect.
            for (const MutationEffect& candidate : mutationEffects) {
                if (candidate.newSymbolName == cell.replaceSymbol) {
                    effect = candidate.effectTemplate;
                    effectName = candidate.newSymbolName;
                }
            }
            const Shared<SlotSymbol> symbol = cellSymbol(cell);
            // The order matters: rememberCell stores the cell, so a cell that is not on the reels
            // must be turned away first. A skipped cell costs no stagger time either.
            if (!symbol || !rememberCell(cell))
                continue;
            started.push_back(
                StartCoroutine(mutateOneSymbol(symbol, effect, effectName, cell.reelIndex, cell.symbolIndex)));
            // Spaces out the starts, not the ends: the next cell begins after this pause even if
            // the reveal before it is still running.
            co_yield RuxoWaitForSeconds(MUTATE_STAGGER_TIME);
        }
    }
    co_yield RuxoWaitForSeconds(MUTATE_WAIT_TIME_3);
    if (intro)
        introTemplateCacher->releaseInstance(intro);
    // Holds the routine until the last reveal is over, however the stagger and wait times are
    // configured.
    for (int i = 0; i < started.count(); ++i)
        co_yield started[i];
}

void ReplacementCellWildModule::PlayIntroSounds()
{
    if (!FEATURE_BG_MUSIC.empty())
        Audio::play(Audio::tryConvertSoundKeyToMappedValue(FEATURE_BG_MUSIC), 1, 0, INIT_BG_MUSIC_DELAY);
    Audio::tryToPlaySoundMapWithDelay(WILD_INIT_KEY[gameType], INIT_SOUND_DELAY);
}

// Only places the effect and plays the sound. The symbol keeps its name until
// executeOnReelsStoppedCallback changes it.
Routine ReplacementCellWildModule::mutateOneSymbol(Shared<SlotSymbol> targetSymbol, Ref<SceneObject> effectTemplate,
    std::string symbolName, int reelIndex, int symbolIndex)
{
    if (effectTemplate) {
        const Ref<SceneObject> effect = instantiate(effectTemplate);
        Vec3 place = cellPosition(reelIndex, symbolIndex);
        // Each effect is moved a step further along z than the one before, so that overlapping
        // effects do not share a depth. With an adjustment of 0.1, the first three move by 0, 0.1
        // and 0.2.
        if (adjustOverlayEffectsByDepth)
            place.z -= effects.count() * DEPTH_ADJUSTMENT;
        effect->transform()->setPosition(place + MUTATED_SYMBOL_OFFSET);
        // The effect is placed in world space first and keeps that place when it becomes a child
        // of the reel. The scale is local, so it is set only after the parent is known.
        if (const Shared<SlotReel> reel = ReelHelpers::reelAt(reelGame, reelIndex))
            effect->transform()->setParent(reel->getReelSceneObject()->transform(), Keep::World);
        const Shared<SymbolInfo> info = reelGame->findSymbolInfo(symbolName);
        // Uses the scaling of the new symbol, so that the effect matches its size; an unknown
        // symbol gives a scale of one.
        effect->transform()->setLocalScale(info ? info->scaling : Vec3{1, 1, 1});
        effects.push_back(effect);
    }

    const std::string* override = wildRevealSoundOverrides.find(symbolName);
    const std::string key = override ? *override : WILD_REVEAL_COLLECTION_KEY;
    // A key that has no mapping, including an override, falls back to the collection key played
    // directly, and only this fallback uses the reveal delay.
    if (Audio::canSoundBeMapped(key))
        Audio::play(Audio::soundMap(key));
    else if (!WILD_REVEAL_COLLECTION_KEY.empty())
        Audio::play(WILD_REVEAL_COLLECTION_KEY, 1, 0, WILD_REVEAL_SOUND_DELAY);
    co_yield RuxoWaitForSeconds(MUTATE_WAIT_TIME_1);
}

// The result tells the caller whether to give the cell an effect. Here each cell is accepted, even
// one named twice; a subclass may refuse it.
bool ReplacementCellWildModule::rememberCell(const StandardMutation::ReplacementCell& cell)
{
    replacements.push_back(cell);
    return true;
}

Routine ReplacementCellWildModule::executeOnReelsStoppedCallback()
{
    // The effects go before the symbols change, so that they do not cover the change.
    for (const Ref<SceneObject>& effect : effects) {
        if (effect)
            destroy(effect);
    }
    const Shared<int> changing = makeShared<int>(0);
    for (const StandardMutation::ReplacementCell& cell : replacements) {
        const Shared<SlotSymbol> symbol = cellSymbol(cell);
        // A symbol that landed with the right name needs no change and adds nothing to the wait.
        if (symbol && symbol->name != cell.replaceSymbol)
            ReelHelpers::mutateCounted(symbol, cell.replaceSymbol, changing);
    }
    // The next spin starts with empty lists; otherwise its stop would change these cells again.
    replacements.clear();
    effects.clear();
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

Vec3 ReplacementCellWildModule::cellPosition(int reelIndex, int symbolIndex) const
{
    const Ref<SceneObject> root = reelGame->engine->getReelRootsAt(reelIndex, symbolIndex, 0);
    const Vec3 bottom = root ? root->transform()->position() : Vec3{};
    // The root marks row 0 and rows go upwards from it: with the root at y = -2 and a spacing of
    // 1.5, row 2 is at -2 + 2 * 1.5 = 1. Without a root, the place is counted from the world
    // origin.
    return {bottom.x, bottom.y + symbolIndex * reelGame->symbolVerticalSpacingWorld, bottom.z};
}

// Returns null, after logging, for a cell outside the reels, so callers have to test the result;
// they skip such a cell and go on with the others.
Shared<SlotSymbol> ReplacementCellWildModule::cellSymbol(const StandardMutation::ReplacementCell& cell) const
{
    const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(reelGame, cell.reelIndex, cell.symbolIndex);
    if (!symbol) {
        logError("ReplacementCellWildModule - the cell of reel " + std::to_string(cell.reelIndex) + " and row "
            + std::to_string(cell.symbolIndex) + " is not on the reels.");
    }
    return symbol;
}

} // namespace casino
