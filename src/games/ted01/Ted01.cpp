/*
 * Runs a slot base game whose outcome can bring extra wilds, and plays their show before the
 * engine gets the outcome. slotOutcomeEventCallback takes the reply and picks the path: straight
 * to the engine, through doRandomWilds with thrown bottles, or through doBlockWilds with a car.
 * Both shows lay wilds over the cells through placeWild and call setEngineOutcome near their end.
 * When the reels stop, clearMutationWildSymbols turns the symbols beneath into wilds and releases
 * the overlays. Reels and rows in a mutation count from 1, so the code subtracts 1 to index its
 * lists.
 */
#include "games/ted01/Ted01.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(Ted01, SlotBaseGame);

namespace {

// An empty key means that no sound is set for that moment, so the shows can call this for each
// optional key without a check of their own.
void playSound(const std::string& key)
{
    if (!key.empty())
        Audio::playSoundMapOrSoundKey(key);
}

void playState(const Ref<SceneObject>& object, const std::string& state)
{
    if (state.empty() || !object)
        return;
    if (const Ref<Animator> animator = object->component<Animator>())
        animator->play(state);
}

} // namespace

// currentCar and currentCarWild are not registered, because doBlockWilds creates them during play.
void Ted01::describe(Description<Ted01>& type)
{
    type.field("featureShroud", &Ted01::featureShroud)
        .field("shouldDisplayFeatureShroud", &Ted01::shouldDisplayFeatureShroud)
        .field("carObj", &Ted01::carObj)
        .field("carWildObj", &Ted01::carWildObj)
        .field("CAR_WILD_SCALE", &Ted01::CAR_WILD_SCALE)
        .field("CAR_SOUND_NAME", &Ted01::CAR_SOUND_NAME)
        .field("WAIT_FOR_CAR_DUR", &Ted01::WAIT_FOR_CAR_DUR)
        .field("WAIT_FOR_CAR_WILD_DUR", &Ted01::WAIT_FOR_CAR_WILD_DUR)
        .field("CAR_VO_NAME", &Ted01::CAR_VO_NAME)
        .field("BLOCK_WILD_INTRO_FX", &Ted01::BLOCK_WILD_INTRO_FX)
        .field("BLOCK_WILD_INTRO_FX_DELAY", &Ted01::BLOCK_WILD_INTRO_FX_DELAY)
        .field("BLOCK_WILD_PRESENT_FX", &Ted01::BLOCK_WILD_PRESENT_FX)
        .field("shouldDestroyCarOnStartSpin", &Ted01::shouldDestroyCarOnStartSpin)
        .field("shouldDestroyCarOnReelsStopped", &Ted01::shouldDestroyCarOnReelsStopped)
        .field("poseTed", &Ted01::poseTed)
        .field("RANDOM_WILD_MUSIC_KEY", &Ted01::RANDOM_WILD_MUSIC_KEY)
        .field("RANDOM_WILD_MUSIC_TERM_KEY", &Ted01::RANDOM_WILD_MUSIC_TERM_KEY)
        .field("RANDOM_WILD_INTRO_FX_KEY", &Ted01::RANDOM_WILD_INTRO_FX_KEY)
        .field("RANDOM_WILD_CONSTANT_FX_KEY", &Ted01::RANDOM_WILD_CONSTANT_FX_KEY)
        .field("RANDOM_WILD_TERM_FX_KEY", &Ted01::RANDOM_WILD_TERM_FX_KEY)
        .field("playPerSymbolRandomWildTransformationAudio", &Ted01::playPerSymbolRandomWildTransformationAudio)
        .field("moveRandomWildSymbolToOverlayLayer", &Ted01::moveRandomWildSymbolToOverlayLayer)
        .field("BOTTLE_VO_NAME", &Ted01::BOTTLE_VO_NAME)
        .field("THROW_BOTTLE_SOUND_NAME", &Ted01::THROW_BOTTLE_SOUND_NAME)
        .field("BOTTLE_SOUND_NAME", &Ted01::BOTTLE_SOUND_NAME)
        .field("TED_INTRO_ANIM_NAME", &Ted01::TED_INTRO_ANIM_NAME)
        .field("WAIT_FOR_TED_INTRO_DUR", &Ted01::WAIT_FOR_TED_INTRO_DUR)
        .field("TED_OUTRO_ANIM_NAME", &Ted01::TED_OUTRO_ANIM_NAME)
        .field("bottleEffect", &Ted01::bottleEffect)
        .field("splatEffect", &Ted01::splatEffect)
        .field("carXoffset", &Ted01::carXoffset)
        .field("carYoffset", &Ted01::carYoffset)
        .field("carWildOffsets", &Ted01::carWildOffsets)
        .field("CAR_Y_ANIMS", &Ted01::CAR_Y_ANIMS)
        .field("CAR_Y_ANIMS2", &Ted01::CAR_Y_ANIMS2)
        .field("shouldThrowOnlyFirstBottle", &Ted01::shouldThrowOnlyFirstBottle)
        .field("shouldTweenBottle", &Ted01::shouldTweenBottle)
        .field("bottleStartPos", &Ted01::bottleStartPos)
        .field("BOTTLE_TWEEN_TIME", &Ted01::BOTTLE_TWEEN_TIME)
        .field("WAIT_TO_REMOVE_BOTTLE_DUR", &Ted01::WAIT_TO_REMOVE_BOTTLE_DUR)
        .field("WAIT_TO_REMOVE_SPLAT_DUR", &Ted01::WAIT_TO_REMOVE_SPLAT_DUR)
        .field("THROW_BOTTLE_AGAIN_ANIM_NAME", &Ted01::THROW_BOTTLE_AGAIN_ANIM_NAME)
        .field("WAIT_FOR_THROW_BOTTLE_AGAIN_DUR", &Ted01::WAIT_FOR_THROW_BOTTLE_AGAIN_DUR);
}

// The car goes before the base class begins its own prespin, so the last spin's car is not carried
// into the new one when the flag is set.
Routine Ted01::prespin()
{
    if (shouldDestroyCarOnStartSpin)
        destroyCar();
    co_yield StartCoroutine(SlotBaseGame::prespin());
}

// The overlays are cleared here and not at the end of a show, since until the reels stop there are
// no final symbols to turn into wilds.
void Ted01::reelsStoppedCallback()
{
    SlotBaseGame::reelsStoppedCallback();
    if (shouldDestroyCarOnReelsStopped)
        destroyCar();
    if (poseTed)
        poseTed->setActive(false);
    clearMutationWildSymbols();
}

void Ted01::handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& symbol)
{
    SlotBaseGame::handleSymbolAnimatorCreated(symbol);
}

// Decides how the outcome reaches the engine. Without a mutation it goes there at once; otherwise
// the chosen routine hands it over after its show, so a path added here must call setEngineOutcome
// too.
void Ted01::slotOutcomeEventCallback(Shared<JSON> data)
{
    // The reply is taken as it came: this machine never stands a canned one in for it.
    debugReelMessageTextFile.clear();
    takeOutcomeReply(std::move(data));
    const Shared<StandardMutation> mutation = firstMutation();
    if (!mutationManager || mutationManager->mutations.empty())
        setEngineOutcome(outcome);
    else if (mutation && mutation->type == RANDOM_WILDS_MUTATION)
        StartCoroutine(doRandomWilds());
    else
        StartCoroutine(doBlockWilds());
}

// May be called with no car, with one or with both. The handles are cleared so that a second call,
// or a show that is still waiting, finds nothing to work on.
void Ted01::destroyCar()
{
    if (currentCarWild)
        destroy(currentCarWild);
    if (currentCar)
        destroy(currentCar);
    currentCarWild = nullptr;
    currentCar = nullptr;
}

// Swaps the overlays for real wilds in the same cells. A mutation with reel 2 and rows 1 and 3
// changes the first and third symbols from the bottom of reels[1]. Reels and rows that the game
// does not have are skipped.
void Ted01::clearMutationWildSymbols()
{
    if (const Shared<StandardMutation> mutation = firstMutation(); mutation && engine) {
        // The name must match the one that the show passed to placeWild, or the cell would change
        // its look when the overlay goes.
        const std::string wild = mutation->type == RANDOM_WILDS_MUTATION ? RANDOM_WILD : BLOCK_WILD;
        const SlotEngine::Reels reels = engine->getReelArray();
        for (const auto& [reel, rows] : mutation->singleSymbolLocations) {
            if (!reels.hasIndex(reel - 1) || !reels[reel - 1])
                continue;
            const List<Shared<SlotSymbol>> symbols = reels[reel - 1]->visibleSymbolsBottomUp();
            for (const int row : rows) {
                if (symbols.hasIndex(row - 1) && symbols[row - 1])
                    symbols[row - 1]->mutateTo(wild, {}, true, false, false);
            }
        }
    }
    // Released after the symbols have changed, so that the old symbols do not show through in
    // between. This runs even without a mutation or an engine.
    mutationWildSymbols.releaseAll(*this);
}

Shared<StandardMutation> Ted01::firstMutation()
{
    return TriggerGrid::firstMutation(this);
}

Ref<SymbolAnimator> Ted01::placeWild(
    const std::string& name, int reel, int row, const PooledCellOverlays::Prepare& prepare)
{
    return mutationWildSymbols.lay(*this, name, reel, row, prepare);
}

// Looks up the car's place for a block, or gives nothing if the tables do not cover it. firstReel
// counts from 1 and the tables of rows begin at top row 2: reel 2 with top row 4 reads
// carXoffset[1] and carYoffset[2].
std::optional<Vec2> Ted01::carPlace(int firstReel, int topRow) const
{
    if (!carXoffset.hasIndex(firstReel - 1) || !carYoffset.hasIndex(topRow - 2))
        return std::nullopt;
    return Vec2{carXoffset[firstReel - 1], carYoffset[topRow - 2]};
}

// Goes through the cells one after the other, and each cell finishes its bottle, splat and waits
// before the next begins. The show's length therefore grows with the number of cells.
Routine Ted01::doRandomWilds()
{
    // Decided once, so the end of the routine hides the shroud exactly when the start showed it.
    const bool usesShroud = shouldDisplayFeatureShroud && featureShroud;
    if (usesShroud)
        featureShroud->setActive(true);
    if (!RANDOM_WILD_MUSIC_KEY.empty())
        Audio::switchMusicKeyImmediate(Audio::tryConvertSoundKeyToMappedValue(RANDOM_WILD_MUSIC_KEY), MUSIC_FADE_OUT);
    playSound(RANDOM_WILD_INTRO_FX_KEY);
    playSound(BOTTLE_VO_NAME);

    const Shared<StandardMutation> mutation = firstMutation();
    if (poseTed)
        poseTed->setActive(true);
    playState(poseTed, TED_INTRO_ANIM_NAME);
    // False until the first cell with a valid reel has been reached; the intro animation covers
    // that first throw.
    bool throwAgain = false;
    co_yield RuxoWaitForSeconds(WAIT_FOR_TED_INTRO_DUR);
    playSound(RANDOM_WILD_CONSTANT_FX_KEY);

    // A copy, held by the routine itself, so the loops stay valid across the waits whatever
    // happens to the mutation meanwhile.
    const OrderedMap<int, List<int>> cells = mutation ? mutation->singleSymbolLocations : OrderedMap<int, List<int>>{};
    for (const auto& [reel, rows] : cells) {
        for (const int row : rows) {
            const Ref<SceneObject> root =
                reel >= 1 && reel <= getReelRootsLength() ? getReelRootsAt(reel - 1) : nullptr;
            // An unknown reel is passed over before throwAgain is set, so it does not use up the
            // first throw.
            if (!root) {
                logError(formatText("Ted01: the mutation names reel {0}, which the game does not have.", reel));
                continue;
            }
            // With only the first bottle thrown, the cells after it splat without one, and without a throw.
            const bool throws = !shouldThrowOnlyFirstBottle || !throwAgain;
            // For three cells, this runs before the second and third. It is skipped along with its
            // wait when there is no animation name, no posed Teddy or no animator on him.
            if (throws && throwAgain && !THROW_BOTTLE_AGAIN_ANIM_NAME.empty() && poseTed
                && poseTed->component<Animator>()) {
                playState(poseTed, THROW_BOTTLE_AGAIN_ANIM_NAME);
                co_yield RuxoWaitForSeconds(WAIT_FOR_THROW_BOTTLE_AGAIN_DUR);
            }
            throwAgain = true;

            // The point is in the reel root's local terms, which is why the bottle and the splat
            // are both children of that root.
            const Vec3 target = PooledCellOverlays::cellPoint(*this, reel, row);
            Ref<SceneObject> bottle;
            if (throws && bottleEffect) {
                bottle = instantiate(bottleEffect, root->transform());
                bottle->transform()->setLocalScale(Vec3::one());
                bottle->setActive(true);
                playSound(THROW_BOTTLE_SOUND_NAME);
                if (shouldTweenBottle) {
                    // The start is a world position, while the tween below moves in local terms;
                    // setting it on the already parented bottle lets both work together.
                    if (bottleStartPos)
                        bottle->transform()->setPosition(bottleStartPos->transform()->position());
                    Tween::moveTo(bottle, target, {.time = BOTTLE_TWEEN_TIME, .ease = Ease::Linear, .local = true});
                    // Holds the splat back until the bottle has landed. The test of the bottle
                    // ends the wait if it is destroyed in flight.
                    while (bottle && Tween::count(bottle) > 0)
                        co_yield RuxoWaitForEndOfFrame();
                } else {
                    bottle->transform()->setLocalPosition(target);
                    co_yield RuxoWaitForSeconds(BOTTLE_LANDING_WAIT);
                }
            }

            if (playPerSymbolRandomWildTransformationAudio && engine) {
                const SlotEngine::Reels reels = engine->getReelArray();
                if (reels.hasIndex(reel - 1) && reels[reel - 1]) {
                    const List<Shared<SlotSymbol>>& fromTop = reels[reel - 1]->visibleSymbols;
                    if (fromTop.hasIndex(row - 1) && fromTop[row - 1])
                        Audio::play(RANDOM_WILD_TRANSFORM_FX_PREFIX_KEY + fromTop[row - 1]->serverName());
                }
            }

            Ref<SceneObject> splat;
            if (splatEffect) {
                splat = instantiate(splatEffect, root->transform());
                splat->transform()->setLocalScale(Vec3::one());
                splat->transform()->setLocalPosition(target);
                splat->setActive(true);
            }
            playSound(BOTTLE_SOUND_NAME);

            // The wild is laid while the splat still covers the cell, and it stays after bottle
            // and splat are gone.
            const Ref<SymbolAnimator> wild = placeWild(RANDOM_WILD, reel, row, {[](SymbolAnimator& overlay) {
                if (overlay.material)
                    overlay.material->setShader(Shader::find(RANDOM_WILD_SHADER));
            }});
            if (wild && moveRandomWildSymbolToOverlayLayer)
                CommonSceneObject::setLayerRecursively(wild->sceneObject(), Layers::ID_SLOT_OVERLAY);

            // A duration of 0 skips the yield altogether, so the bottle goes in the same step in
            // which the wild is laid.
            if (WAIT_TO_REMOVE_BOTTLE_DUR > 0)
                co_yield RuxoWaitForSeconds(WAIT_TO_REMOVE_BOTTLE_DUR);
            if (bottle)
                destroy(bottle);
            if (WAIT_TO_REMOVE_SPLAT_DUR > 0)
                co_yield RuxoWaitForSeconds(WAIT_TO_REMOVE_SPLAT_DUR);
            if (splat)
                destroy(splat);
        }
    }

    playSound(RANDOM_WILD_MUSIC_TERM_KEY);
    playSound(RANDOM_WILD_TERM_FX_KEY);
    co_yield RuxoWaitForSeconds(FEATURE_END_WAIT);
    playState(poseTed, TED_OUTRO_ANIM_NAME);
    playBgMusic();
    // The outcome is handed over once the last wild is down and the closing wait has passed.
    setEngineOutcome(outcome);
    if (usesShroud)
        featureShroud->setActive(false);
}

// Brings in the car, swaps it for the wild version in the same place, then lays the block's wilds
// all at once. Each visual part is optional, and the routine reaches setEngineOutcome without
// them.
Routine Ted01::doBlockWilds()
{
    const bool usesShroud = shouldDisplayFeatureShroud && featureShroud;
    if (usesShroud)
        featureShroud->setActive(true);
    playSound(CAR_SOUND_NAME);
    if (!BLOCK_WILD_INTRO_FX.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(BLOCK_WILD_INTRO_FX, BLOCK_WILD_INTRO_FX_DELAY);

    const Shared<StandardMutation> mutation = firstMutation();
    // With no mutation these defaults, 0 and -1, fall outside the car's tables, so carPlace
    // returns nothing and the car is left out.
    const int firstReel = mutation ? mutation->topLeftColumnIndex : 0;
    const int topRow = mutation ? mutation->topLeftRowIndex : -1;
    logInfo(formatText("Current mutation top left index: {0}", topRow));

    // A block that the car's tables do not cover gets no car; its wilds still land.
    const std::optional<Vec2> place = carPlace(firstReel, topRow);
    // The root is looked up after place is known to be valid, because that guarantees a firstReel
    // of at least 1; the other test guards the upper end.
    const Ref<SceneObject> root = place && firstReel <= getReelRootsLength() ? getReelRootsAt(firstReel - 1) : nullptr;
    if (!place || !root)
        logError(formatText("Ted01: no car place for a block at reel {0}, top row {1}.", firstReel, topRow));
    if (root && carObj)
        currentCar = instantiate(carObj, root->transform());
    if (currentCar) {
        const Ref<Transform> car = currentCar->transform();
        // The tables give x and y, and z stays as the car object has it.
        car->setLocalPosition({place->x, place->y, car->localPosition().z});
        car->setLocalRotation(Quat::identity());
        car->setLocalScale(Vec3::one());
        currentCar->setActive(true);
        CommonSceneObject::setLayerRecursively(currentCar, Layers::ID_SLOT_OVERLAY);
        // With a second set of animations, each block draws between the two; without one the draw
        // is skipped. Both sets are indexed like carYoffset, so top row 3 plays entry 1, and a
        // missing entry plays no state.
        const List<std::string>& states =
            !CAR_Y_ANIMS2.empty() && Random::range(0, 2) == 1 ? CAR_Y_ANIMS2 : CAR_Y_ANIMS;
        if (states.hasIndex(topRow - 2))
            playState(currentCar, states[topRow - 2]);
    }
    // This wait runs even when there is no car, so the sounds started above keep their time before
    // the wilds land.
    co_yield RuxoWaitForSeconds(WAIT_FOR_CAR_DUR);

    // The wild car takes its parent and position from the first car, so that one must still exist.
    // If destroyCar ran during the wait, this step is skipped.
    if (carWildObj && currentCar) {
        currentCarWild = instantiate(carWildObj, currentCar->transform()->parent());
        if (currentCarWild) {
            const Ref<Transform> carWild = currentCarWild->transform();
            Vec3 position = currentCar->transform()->localPosition();
            if (carWildOffsets.hasIndex(topRow - 2))
                position = position + carWildOffsets[topRow - 2];
            carWild->setLocalPosition(position);
            carWild->setLocalRotation(Quat::identity());
            carWild->setLocalScale(CAR_WILD_SCALE);
            currentCarWild->setActive(true);
            CommonSceneObject::setLayerRecursively(currentCarWild, Layers::ID_SLOT_FOREGROUND_REELS);
        }
        if (WAIT_FOR_CAR_WILD_DUR != 0)
            co_yield RuxoWaitForSeconds(WAIT_FOR_CAR_WILD_DUR);
        // Tested again because the wait above gives destroyCar a chance to run. The first car goes
        // here, while the wild one stays until destroyCar.
        if (currentCar)
            destroy(currentCar);
        currentCar = nullptr;
    }

    // The cells come from the mutation's own list and not from the car's place, so the wilds land
    // even where no car could be shown.
    if (mutation) {
        for (const auto& [reel, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                placeWild(BLOCK_WILD, reel, row, {[](SymbolAnimator& overlay) {
                    if (overlay.material)
                        overlay.material->setRenderQueue(
                            overlay.material->renderQueue() + BLOCK_WILD_RENDER_QUEUE_RAISE);
                }});
            }
        }
    }
    co_yield RuxoWaitForSeconds(FEATURE_END_WAIT);

    playSound(BLOCK_WILD_PRESENT_FX);
    playSound(CAR_VO_NAME);
    // The engine gets the outcome after the wilds have been in view for the closing wait.
    setEngineOutcome(outcome);
    if (usesShroud)
        featureShroud->setActive(false);
}

} // namespace casino
