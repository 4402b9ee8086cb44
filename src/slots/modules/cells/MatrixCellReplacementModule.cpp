/*
 * Turns the cells named by matrix mutations into one chosen symbol, in two stages. Before the
 * reels stop, an intro plays and overlays appear on the cells one after another, while an idle
 * animation loops beside them until the outro is due. Once the reels rest, the recorded symbols
 * really change and the overlays are destroyed. Two lists carry the symbols and overlays from the
 * first stage to the second, and two flags let the main routine and the idle loop wait for each
 * other.
 */
#include "slots/modules/cells/MatrixCellReplacementModule.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(MatrixCellReplacementModule, SlotModule);

namespace {
constexpr const char* MATRIX_TYPE = "matrix_cell_replacement";
} // namespace

void MatrixCellReplacementModule::describe(Description<MatrixCellReplacementModule>& type)
{
    using Module = MatrixCellReplacementModule;
    type.field("introAnimation", &Module::introAnimation)
        .field("manuallyLoopingIdleAnimations", &Module::manuallyLoopingIdleAnimations)
        .field("outroAnimation", &Module::outroAnimation)
        .field("particleTrail", &Module::particleTrail)
        .field("mutateSymbolTemplate", &Module::mutateSymbolTemplate)
        .field("MUTATING_SYMBOL_NAME", &Module::MUTATING_SYMBOL_NAME)
        .field("WD_TRANSFORM_SOUND", &Module::WD_TRANSFORM_SOUND)
        .field("TIME_BETWEEN_MUTATE_EFFECTS", &Module::TIME_BETWEEN_MUTATE_EFFECTS)
        .field("FEATURE_INTRO_MUSIC_KEY", &Module::FEATURE_INTRO_MUSIC_KEY)
        .field("FEATURE_END_MUSIC_KEY", &Module::FEATURE_END_MUSIC_KEY);
}

void MatrixCellReplacementModule::onCreate()
{
    SlotModule::onCreate();
    // Without a template there is no cacher and no overlay is shown, but the symbols still change
    // when the reels rest.
    if (mutateSymbolTemplate)
        mutatingSymbolCacher = makeShared<SceneObjectCacher>(mutateSymbolTemplate);
}

bool MatrixCellReplacementModule::needsToExecutePreReelsStopSpinning()
{
    // Reset on each call so that a match from an earlier spin does not linger; a single matching
    // mutation is enough to set it.
    executeOnReelEnd = false;
    if (reelGame->mutationManager) {
        for (const auto& entry : reelGame->mutationManager->mutations) {
            const auto mutation = entry.as<StandardMutation>();
            executeOnReelEnd = executeOnReelEnd || (mutation && mutation->type == MATRIX_TYPE);
        }
    }
    return executeOnReelEnd;
}

Routine MatrixCellReplacementModule::executePreReelsStopSpinning()
{
    if (Audio::canSoundBeMapped(FEATURE_INTRO_MUSIC_KEY))
        Audio::switchMusicKeyImmediate(Audio::soundMap(FEATURE_INTRO_MUSIC_KEY));
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(introAnimation));
    // Not waited for, so the idle animations run while the cells below are being covered.
    StartCoroutine(playLoopingIdleAnimations());

    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation || mutation->type != MATRIX_TYPE)
            continue;
        for (const auto& [reel, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                // The mutation counts reels and rows from 1 and the lookup counts from 0: reel 2,
                // row 1 is asked for as 1 and 0.
                const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(reelGame, reel - 1, row - 1);
                if (!symbol) {
                    logError("MatrixCellReplacementModule - the cell of reel " + std::to_string(reel) + " and row "
                        + std::to_string(row) + " is not on the reels.");
                    continue;
                }
                // Also not waited for: the next cell starts after the fixed pause even if this
                // one's particle trail is still flying.
                StartCoroutine(mutateSymbol(symbol, nullptr, row));
                co_yield RuxoWaitForSeconds(TIME_BETWEEN_MUTATE_EFFECTS);
            }
        }
    }

    if (Audio::canSoundBeMapped(FEATURE_END_MUSIC_KEY))
        Audio::playMusic(Audio::soundMap(FEATURE_END_MUSIC_KEY), Audio::DEFAULT_MUSIC_FADEOUT, 0, false);
    // Asks the idle loop to end, then waits until it has, so that idle and outro animations do not
    // overlap. With no idle animations the flag is already down and the outro follows at once.
    readyForOutro = true;
    while (playingIdleAnimations)
        co_yield nextFrame;
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(outroAnimation));
    if (Audio::canSoundBeMapped(FEATURE_INTRO_MUSIC_KEY))
        Audio::switchMusicKeyImmediate(Audio::soundMap(BASE_GAME_MUSIC_KEY));
}

Routine MatrixCellReplacementModule::playLoopingIdleAnimations()
{
    if (manuallyLoopingIdleAnimations.animInfoList.empty()) {
        playingIdleAnimations = false;
        co_return;
    }
    playingIdleAnimations = true;
    readyForOutro = false;
    // The flag is looked at only between passes, so a pass that has begun plays to its end and may
    // hold the outro back by up to its full length.
    while (!readyForOutro)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(manuallyLoopingIdleAnimations));
    playingIdleAnimations = false;
}

Routine MatrixCellReplacementModule::mutateSymbol(Shared<SlotSymbol> symbol, Ref<SceneObject> overlay, int row)
{
    // Recorded before the early return, so that a symbol whose overlay cannot be built is still
    // changed after the stop.
    replacements.push_back(symbol);
    const Shared<SymbolInfo> info = reelGame->findSymbolInfo(MUTATING_SYMBOL_NAME);
    if (!mutatingSymbolCacher || !info || !symbol->reel)
        co_return;

    overlay = mutatingSymbolCacher->getInstance();
    // Kept hidden while it is placed and the trail flies, and shown only when the trail has
    // arrived.
    overlay->setActive(false);
    const Ref<Transform> place = overlay->transform();
    place->setParent(symbol->reel->getReelSceneObject()->transform(), Keep::Local);
    place->setLocalScale(info->scaling);
    // The height is local to the reel and counts up from row 1, which gets the symbol's own offset
    // alone. With an offset of 0.25 and a spacing of 1.5, row 3 sits at 0.25 + 2 * 1.5 = 3.25.
    place->setLocalPosition(
        {0, info->positioning.y + (row - 1) * reelGame->symbolVerticalSpacingLocal(), place->localPosition().z});
    if (particleTrail) {
        const Vec3 target = place->position();
        co_yield StartCoroutine(particleTrail->animateParticleTrail(
            particleTrail->transform()->position(), {target.x, target.y, 0}, particleTrail->transform()->parent()));
    }
    if (!WD_TRANSFORM_SOUND.empty())
        Audio::playSoundMapOrSoundKey(WD_TRANSFORM_SOUND);
    overlay->setActive(true);
    mutatedSymbols.push_back(overlay);
}

Routine MatrixCellReplacementModule::executeOnReelsStoppedCallback()
{
    const Shared<int> changing = makeShared<int>(0);
    for (const Shared<SlotSymbol>& symbol : replacements) {
        // Symbols that already bear the name are left alone and add nothing to the wait.
        if (symbol->name != MUTATING_SYMBOL_NAME)
            ReelHelpers::mutateCounted(symbol, MUTATING_SYMBOL_NAME, changing);
    }
    for (const Ref<SceneObject>& overlay : mutatedSymbols) {
        if (overlay)
            destroy(overlay);
    }
    // Both lists have to be emptied for each spin, or the next one would change these symbols
    // again.
    replacements.clear();
    mutatedSymbols.clear();
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

} // namespace casino
