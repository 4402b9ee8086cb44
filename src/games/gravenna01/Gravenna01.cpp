/*
 * Plays a bonus transition between the reels stopping and the base class's handling of that stop.
 * When an outcome is gifting, reelsStoppedRoutine waits for doFreeSpinsTransition, which plays the
 * bonus effects and throws objects over the screen, and only then calls the base callback. The
 * thrown objects gather under transitionParent and stay there until onBonusGameEndedCorroutine
 * destroys them. The game key decides between two variants, which differ in sound, length and how
 * early the base takes over.
 */
#include "games/gravenna01/Gravenna01.h"

#include "app/GameState.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Gravenna01, SlotBaseGame);

namespace {

constexpr const char* TRANSITION_CLIP = "Take 001";
constexpr const char* LION_TRANSITION_SOUND = "TransitionToFreespinLion";
constexpr float TRANSITION_TIME = 2.0f;
constexpr float LION_TRANSITION_TIME = 2.5f;
constexpr float THROWN_SCALE = 50;

} // namespace

void Gravenna01::describe(Description<Gravenna01>& type)
{
    type.field("transitionTemplates", &Gravenna01::transitionTemplates)
        .field("transitionParent", &Gravenna01::transitionParent)
        .field("transitionSoundDelay", &Gravenna01::transitionSoundDelay)
        .field("isUsingTransitionModule", &Gravenna01::isUsingTransitionModule);
}

bool Gravenna01::isLionMachine()
{
    return GameState::gameKey() == LION_KEY;
}

void Gravenna01::onCreate()
{
    SlotBaseGame::onCreate();
    forceUseCarryOverPayout = true;
}

void Gravenna01::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedRoutine());
}

Routine Gravenna01::reelsStoppedRoutine()
{
    if (outcome && outcome->isGifting)
        co_yield StartCoroutine(doFreeSpinsTransition());
    // Runs after every stop, gifting or not, since this override replaces the base callback and
    // nothing else here passes the stop on.
    SlotBaseGame::reelsStoppedCallback();
}

Routine Gravenna01::onBonusGameEndedCorroutine()
{
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    // What the award threw grew over the whole machine on its way; left in place it would hide the reels for the
    // rest of the visit, so it goes with the bonus on both machines.
    if (transitionParent) {
        // Destroys every child, thrown or not, so nothing that must outlive a bonus may be
        // parented here.
        for (const Ref<Transform>& child : transitionParent->children())
            destroy(child->sceneObject());
    }
}

Routine Gravenna01::doFreeSpinsTransition()
{
    // With the flag set, the bonus effects are skipped along with the throw.
    if (isUsingTransitionModule)
        co_return;
    co_yield StartCoroutine(doPlayBonusAcquiredEffects());

    float duration = TRANSITION_TIME;
    if (isLionMachine()) {
        Audio::play(LION_TRANSITION_SOUND);
        duration = LION_TRANSITION_TIME;
    }
    Audio::tryToPlaySoundMapWithDelay(FREESPIN_TRANSITION_SOUND_KEY, transitionSoundDelay);
    if (!transitionTemplates.empty()) {
        for (int i = 0; i < TRANSITION_OBJECT_COUNT; ++i)
            throwTransitionObject(duration);
    }
    if (isLionMachine()) {
        // The lion's objects fly for 2.5 seconds but the wait is 1.25, so the base carries on
        // while they are still growing. The other machine waits the full 2 seconds and one more
        // frame.
        co_yield RuxoWaitForSeconds(duration * 0.5f);
    } else {
        co_yield RuxoWaitForSeconds(duration);
        co_yield nextFrame;
    }
}

void Gravenna01::throwTransitionObject(float duration)
{
    // Needs a non-empty list, which the caller checks. Templates are drawn with repeats, and a
    // null entry costs that throw, so fewer than twenty may appear.
    const Ref<SceneObject> source = transitionTemplates[Random::range(0, transitionTemplates.count())];
    if (!source)
        return;
    const Ref<SceneObject> thrown = instantiate(source);
    CommonSceneObject::setLayerRecursively(thrown, Layers::ID_SLOT_OVERLAY);
    thrown->transform()->setParent(transitionParent, Keep::Local);
    thrown->transform()->setLocalScale({1, 1, 1});
    thrown->setActive(true);

    Vec3 start;
    // Objects enter from above, from the left or from the right with equal chance, never from
    // below.
    switch (Random::range(0, 3)) {
    case 0:
        start = {Random::range(-12.5f, 12.5f), Random::range(8.5f, 12.0f), 0};
        break;
    case 1:
        start = {Random::range(-15.0f, -12.5f), Random::range(-8.5f, 8.5f), 0};
        break;
    default:
        start = {Random::range(12.5f, 15.0f), Random::range(-8.5f, 8.5f), 0};
        break;
    }
    thrown->transform()->setLocalPosition(start);
    if (const Ref<ClipPlayer> clips = thrown->component<ClipPlayer>()) {
        // A random point in the clip keeps copies of one template from moving in step.
        if (const Shared<ClipState> state = clips->state(TRANSITION_CLIP))
            state->time = Random::range(0.0f, state->length());
    }
    Tween::moveTo(thrown, Vec3{Random::range(-12.5f, 12.5f), Random::range(-10.0f, 5.0f), start.z},
        {.time = duration, .ease = Ease::OutQuad, .local = true});
    // The move slows towards its end while the growth is held back: halfway through, an
    // exponential ease-in has taken the scale from 1 to only about 2.5 of its 50.
    Tween::scaleTo(thrown, Vec3{THROWN_SCALE, THROWN_SCALE, THROWN_SCALE}, {.time = duration, .ease = Ease::InExpo});
}

} // namespace casino
