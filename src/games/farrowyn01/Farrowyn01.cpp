/*
 * Plays the strike that turns cells wild, the idle plane in the sky and the fly-over into the free
 * spins. A reel stop runs the bonus transition first if there is one, then either ends the spin
 * directly or starts the strike, which ends it through a continuation. Each bomb falls in its own
 * routine, and a static list of falling bombs tells the strike when all have finished. A static
 * flag keeps the triggers animating until that moment. The flag and both bomb lists belong to the
 * class, so they outlive any single game instance.
 */
#include "games/farrowyn01/Farrowyn01.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/scene/pools/ObjectPools.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/base/Reset.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Farrowyn01, SlotBaseGame);
REGISTER_RESET(Farrowyn01);

void Farrowyn01::describe(Description<Farrowyn01>& type)
{
    type.field("ambientAirplaneAnimator", &Farrowyn01::ambientAirplaneAnimator)
        .field("twBomberFlyOverAnimator", &Farrowyn01::twBomberFlyOverAnimator)
        .field("bombDropTemplate", &Farrowyn01::bombDropTemplate)
        .field("backgroundMesh", &Farrowyn01::backgroundMesh)
        .field("freeSpinBackgroundMesh", &Farrowyn01::freeSpinBackgroundMesh)
        .field("gameFrame", &Farrowyn01::gameFrame)
        .field("freeSpinPlaneTransition", &Farrowyn01::freeSpinPlaneTransition);
}

// Leftover state would stall a later strike: an entry still in the playing list keeps the strike
// waiting for that bomb, and a flag left true keeps trigger routines looping.
void Farrowyn01::resetStaticClassData()
{
    s_freeBombAnimations.clear();
    s_playingBombAnimations.clear();
    isDroppingBombs = false;
}

// Moves through three phases: counting down, waiting for the requested clip to begin, and waiting
// for it to end. The middle phase is needed because the animator may still report its idle state
// just after play, which would otherwise be taken for the end of the flight. The timer starts at
// 0, so without setRandomAmbientPlaneTime the first flight begins on the first step.
void Farrowyn01::AmbientPlane::step(const Ref<Animator>& animator, const char* state)
{
    if (!animator)
        return;
    if (!isPlayingAmbientPlaneAnim) {
        ambientPlaneAnimTimer -= Time::delta();
        if (ambientPlaneAnimTimer <= 0) {
            animator->play(state);
            isPlayingAmbientPlaneAnim = true;
            isAmbientPlaneAnimStarted = false;
        }
    } else if (!isAmbientPlaneAnimStarted) {
        if (!animator->isInState(ANIM_NOT_ANIMATING, 0))
            isAmbientPlaneAnimStarted = true;
    } else if (animator->isInState(ANIM_NOT_ANIMATING, 0)) {
        ambientPlaneAnimTimer = Random::range(MIN_AMBIENT_AIRPLANE_ANIM_TIME, MAX_AMBIENT_AIRPLANE_ANIM_TIME);
        isPlayingAmbientPlaneAnim = false;
    }
}

void Farrowyn01::update()
{
    ambientPlane.step(ambientAirplaneAnimator, AMBIENT_AIRPLANE_ANIM_STATE_1);
    SlotBaseGame::update();
}

void Farrowyn01::onDestroy()
{
    SlotBaseGame::onDestroy();
    s_freeBombAnimations.clear();
}

void Farrowyn01::setRandomAmbientPlaneTime()
{
    ambientPlane.ambientPlaneAnimTimer = Random::range(MIN_AMBIENT_AIRPLANE_ANIM_TIME, MAX_AMBIENT_AIRPLANE_ANIM_TIME);
}

void Farrowyn01::resetAmbientPlanes()
{
    if (!ambientAirplaneAnimator)
        return;
    ambientAirplaneAnimator->play(ANIM_NOT_ANIMATING);
    ambientAirplaneAnimator->transform()->setLocalPosition(AMBIENT_PLANE_REST);
}

void Farrowyn01::setFadeAmount(const Ref<MeshRenderer>& renderer, float amount)
{
    if (renderer)
        renderer->material()->setFloat("_Fade", amount);
}

void Farrowyn01::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Farrowyn01::reelsStoppedCoroutine()
{
    if (outcome->isBonus()) {
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        co_yield StartCoroutine(doFreeSpinsTransition());
    }
    // The strike is started but not waited for. Its continuation makes the base class call, so the
    // spin ends once on either branch.
    if (TriggerWildFlights::hasMutations(this))
        StartCoroutine(doBomberStrikeWilds(
            this, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, twBomberFlyOverAnimator, bombDropTemplate));
    else
        SlotBaseGame::reelsStoppedCallback();
}

Routine Farrowyn01::onBonusGameEndedCorroutine()
{
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    resetAmbientPlanes();
    // Reverses the end state of doFreeSpinsTransition, which leaves the base background hidden and
    // the free spin one showing.
    setFadeAmount(freeSpinBackgroundMesh, 1);
    setFadeAmount(backgroundMesh, 0);
    if (gameFrame)
        gameFrame->setActive(true);
    setReelsActive(true);
}

void Farrowyn01::setReelsActive(bool active)
{
    for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
        if (const Ref<SceneObject> root = getReelRootsAt(reel, -1, -1))
            root->setActive(active);
    }
}

Routine Farrowyn01::waitWhilePlaying(Ref<PlayingAudio> voice)
{
    while (voice && voice->isPlaying())
        co_yield nextFrame;
}

Routine Farrowyn01::doBomberStrikeWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
    Ref<Animator> twBomberFlyOverAnimator, Ref<SceneObject> bombDropTemplate)
{
    // Raised before the trigger routines start, since they test it first and would turn wild at
    // once if it were still false.
    isDroppingBombs = true;
    Audio::play(TRIGGER_SOUND);
    // A first mutation of another kind names no cells: the bomber still flies and the triggers still turn.
    const Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TRIGGER_SYMBOL))
        reelGame->StartCoroutine(playTWAnimationTillBombingDone(trigger));

    Audio::play(PLANE_FLY_BY_SOUND);
    co_yield reelGame->StartCoroutine(waitWhilePlaying(Audio::play(PRE_BOMB_DROP_VO_SOUND)));
    if (twBomberFlyOverAnimator) {
        twBomberFlyOverAnimator->sceneObject()->setActive(true);
        twBomberFlyOverAnimator->play(TW_BOMBER_FLY_OVER_ANIM_NAME);
    }
    co_yield RuxoWaitForSeconds(TIME_BEFORE_TW_BOMBS_GO_OFF);
    co_yield reelGame->StartCoroutine(waitWhilePlaying(Audio::play(BOMB_DROP_VO_SOUND)));

    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        const Ref<SceneObject> root = reelGame->getReelRootsAt(target.reel, -1, -1);
        const float spacing = reelGame->getSymbolVerticalSpacingAt(target.reel, 0);
        // The bomb sits above the reel root by whole rows: with a spacing of 2, row 3 gives a
        // height of 6 and row 0 stays at the root.
        reelGame->StartCoroutine(playBombAnimation(root ? root->transform() : Ref<Transform>(),
            {0, spacing * static_cast<float>(target.row), 0}, target.symbol, bombDropTemplate));
        // Bombs overlap, because each is launched without waiting for the one before. Four targets
        // launch at 0, 0.25, 0.5 and 0.75 seconds, and the last lands at about 1.75. The wait
        // after the final launch also lets that bomb enter the playing list before the list is
        // tested below.
        co_yield RuxoWaitForSeconds(BOMB_DROP_STAGGER_TIME);
    }
    while (!s_playingBombAnimations.empty())
        co_yield nextFrame;

    // Each trigger checks this only between its 1.65 second animations, so it can turn wild up to
    // that long after the flag drops.
    isDroppingBombs = false;
    co_yield reelGame->StartCoroutine(waitWhilePlaying(Audio::play(POST_BOMB_DROP_VO_SOUND)));
    if (twBomberFlyOverAnimator) {
        while (!twBomberFlyOverAnimator->isInState(ANIM_NOT_ANIMATING, 0))
            co_yield nextFrame;
    }
    co_yield RuxoWaitForSeconds(WAIT_AFTER_BOMBER);
    if (twBomberFlyOverAnimator)
        twBomberFlyOverAnimator->sceneObject()->setActive(false);
    gameReelStoppedCallback();
}

Routine Farrowyn01::playBombAnimation(
    Ref<Transform> parentTransform, Vec3 pos, Shared<SlotSymbol> symbol, Ref<SceneObject> bombDropTemplate)
{
    const Ref<SceneObject> bomb = ObjectPools::takeFromPool(s_freeBombAnimations, bombDropTemplate);
    // The cell must still become wild when there is nothing to show, so the change happens at once
    // and the strike has no bomb to wait for.
    if (!bomb || !parentTransform) {
        symbol->mutateTo(WILD_SYMBOL);
        co_return;
    }

    bomb->transform()->setParent(parentTransform);
    bomb->transform()->setLocalPosition(pos);
    CommonSceneObject::setLayerRecursively(bomb, Layers::ID_SLOT_FRAME, -1);
    bomb->setActive(true);
    Audio::play(BOMB_WHISTLE_SOUND);
    s_playingBombAnimations.push_back(bomb);
    const Ref<Animator> animator = bomb->component<Animator>();
    if (animator)
        animator->play(TW_BOMB_FALLING_ANIM_NAME);

    co_yield RuxoWaitForSeconds(BOMB_FALL_TIME);
    Audio::play(BOMB_SOUND);
    // The cell changes on impact, one second into the fall, while the rest of the bomb's clip
    // plays on over it.
    symbol->mutateTo(WILD_SYMBOL);

    // A bomb without an animator has nothing more to show.
    while (bomb && animator && !animator->isInState(ANIM_NOT_ANIMATING, 0))
        co_yield nextFrame;
    // Runs even if the bomb was destroyed during its clip, because the strike waits for this list
    // to empty. Only a bomb that still exists goes back to the pool.
    std::erase(s_playingBombAnimations, bomb);
    if (bomb)
        ObjectPools::returnToPool(s_freeBombAnimations, bomb);
}

Routine Farrowyn01::playTWAnimationTillBombingDone(Shared<SlotSymbol> twSymbol)
{
    while (isDroppingBombs) {
        twSymbol->animateOutcome();
        co_yield RuxoWaitForSeconds(TW_BOMB_OUTCOME_ANIMATION_SHOW_TIME);
    }
    twSymbol->mutateTo(WILD_SYMBOL);
}

// Falling bombs are parented to a reel root, so an idle one can still hang under the free spins'
// reels and would be destroyed with them. Bombs still in the playing list are not moved.
void Farrowyn01::unparentBombAnimations()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    if (!baseGame) {
        s_freeBombAnimations.clear();
        return;
    }
    for (const Ref<SceneObject>& bomb : s_freeBombAnimations) {
        if (bomb)
            bomb->transform()->setParent(baseGame->transform());
    }
}

Routine Farrowyn01::doFreeSpinsTransition()
{
    setReelsActive(false);
    if (gameFrame)
        gameFrame->setActive(false);
    Audio::play(FREE_SPIN_TRANSITION_FLY_BY_SOUND);
    if (freeSpinPlaneTransition) {
        freeSpinPlaneTransition->sceneObject()->setActive(true);
        // The speed is set on the clip's state before play; at 0.5 the fly-over takes twice the
        // clip's length.
        if (const Shared<ClipState> state = freeSpinPlaneTransition->state(FREESPIN_TRANSITION_PLANE_FLYOVER))
            state->speed = TRANSITION_PLANE_SPEED;
        freeSpinPlaneTransition->play(FREESPIN_TRANSITION_PLANE_FLYOVER);
    }

    float elapsed = 0;
    while (elapsed < FREESPIN_TRANSITION_FADE_OUT_BASE_TIME) {
        elapsed += Time::delta();
        // The elapsed seconds serve directly as the fade value, which works because the fade lasts
        // exactly 1 second: after 0.25 seconds the background is a quarter faded. The fade-in
        // below relies on the same duration.
        setFadeAmount(backgroundMesh, std::min(elapsed, FREESPIN_TRANSITION_FADE_OUT_BASE_TIME));
        co_yield nextFrame;
    }
    setFadeAmount(backgroundMesh, 1);
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_FADE_IN);

    elapsed = Time::delta();
    while (elapsed < FREESPIN_TRANSITION_FADE_IN_FS_TIME) {
        setFadeAmount(freeSpinBackgroundMesh, 1 - elapsed);
        elapsed += Time::delta();
        co_yield nextFrame;
    }
    // The loop can stop short of a full fade. With frames of 0.3 seconds it sets 0.7, 0.4 and 0.1,
    // then leaves at 1.2, so the final value is set here.
    setFadeAmount(freeSpinBackgroundMesh, 0);

    while (freeSpinPlaneTransition && freeSpinPlaneTransition->isPlaying())
        co_yield nextFrame;
    if (freeSpinPlaneTransition)
        freeSpinPlaneTransition->sceneObject()->setActive(false);
}

} // namespace casino
