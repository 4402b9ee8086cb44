/*
 * Runs fishing rounds in which the fish bob and circle until one is picked, and the catch then
 * plays as a chain of steps. Tweens name the next step as their completion: to the hook, a quarter
 * turn, up to the surface, then a timed fight, the throw and the return of the idle penguin.
 * update() moves fish only while allowBob is set and passes over the picked one, whose position
 * the tweens own. isAnimating is set at the pick and cleared after the last step. Bubbles and
 * circling are queued by method name and cancelled at the pick.
 */
#include "games/gen02/Gen02Fishing.h"

#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/gen02/FishingLine.h"
#include "media/audio/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Gen02Fishing, GenWheelPickemBase);

namespace {

constexpr float TWO_PI = 6.2831855f;
// A frame seldom lands on phase zero exactly, so the first 0.1 radians of a cycle count as its
// start. To be sure of a hit, the window must be wider than one frame's phase step: a circling
// fish at the top time scale moves 1.25 * 4 / 60, about 0.083, at 60 frames a second.
constexpr float PHASE_ZERO = 0.1f;
constexpr float CIRCLE_SPEED = 4;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float CHOMP_DELAY = 0.4f;
constexpr float TURN_ON_HOOK_SECONDS = 0.1f;
constexpr float TURN_ON_HOOK_DEGREES = 90;
constexpr float PULL_TO_SURFACE_SECONDS = 0.5f;
constexpr float FIGHT_SECONDS = 1;
constexpr float THROW_SECONDS = 0.5f;
constexpr float THROW_HEIGHT = 1200;
constexpr float THROW_SPIN_DEGREES = 270;
constexpr float TUG_DELAYS[] = {0.5f, 0.8f, 1.4f, 1.9f};
const List<Color> INSTRUCTION_COLORS{{0, 0, 1, 1}, Color::white(), {0, 1, 0, 1}};
constexpr float INSTRUCTION_COLOR_SPEED = 0.01f;

float bubbleWait()
{
    return static_cast<float>(Random::range(Gen02Fishing::BUBBLE_MIN_TIME, Gen02Fishing::BUBBLE_MAX_TIME));
}

} // namespace

void Gen02Fishing::describe(Description<Gen02Fishing>& type)
{
    // callAfter() and cancelCalls() refer to methods by these names, so the strings must change
    // together.
    type.field("idleTemplate", &Gen02Fishing::idleTemplate)
        .field("catchTemplate", &Gen02Fishing::catchTemplate)
        .field("fightTemplate", &Gen02Fishing::fightTemplate)
        .field("bubbleTemplate", &Gen02Fishing::bubbleTemplate)
        .field("pickLabel", &Gen02Fishing::pickLabel)
        .field("hookLocation", &Gen02Fishing::hookLocation)
        .field("surfaceLocation", &Gen02Fishing::surfaceLocation)
        .field("bobDistance", &Gen02Fishing::bobDistance)
        .method("blowBubbles", &Gen02Fishing::blowBubbles)
        .method("startCircling", &Gen02Fishing::startCircling)
        .method("throwIntoSpace", &Gen02Fishing::throwIntoSpace)
        .method("endMoveToHook", &Gen02Fishing::endMoveToHook)
        .method("endHookRotate", &Gen02Fishing::endHookRotate)
        .method("endPullToSurface", &Gen02Fishing::endPullToSurface)
        .method("endThrowIntoSpace", &Gen02Fishing::endThrowIntoSpace);
}

void Gen02Fishing::init()
{
    resetBobDeltas();
    allowBubbles = false;
    // Found before the first character is shown, because showCharacter() ties the line to that
    // character's rod.
    line = sceneObject()->componentInChildren<FishingLine>(Include::Inactive);
    showCharacter(idleTemplate);
    if (instructionText)
        CommonEffects::addOscillateTextColorEffect(instructionText, INSTRUCTION_COLORS, INSTRUCTION_COLOR_SPEED);
    GenWheelPickemBase::init();
}

void Gen02Fishing::showCharacter(const Ref<SceneObject>& characterTemplate)
{
    if (currentPenguinObj)
        destroy(currentPenguinObj);
    currentPenguinObj = characterTemplate ? instantiate(characterTemplate, sceneObject()->transform()) : nullptr;
    if (!currentPenguinObj)
        return;
    currentPenguinObj->transform()->setLocalPosition(characterTemplate->transform()->localPosition());
    currentPenguinObj->transform()->setLocalScale(Vec3::one());
    // A template waits on the hidden layer; its copy is drawn with the screen.
    CommonSceneObject::setLayerRecursively(currentPenguinObj, sceneObject()->layer());
    currentPenguinObj->setActive(true);
    if (line)
        line->rodAnchor = currentPenguinObj->transform()->find(ROD_END);
}

void Gen02Fishing::resetBobDeltas()
{
    for (int k = 0; k < FISH_COUNT; ++k) {
        bobTimeDeltas[k] = 0;
        bobTimeScales[k] = Random::range(0.5f, 1.25f);
        bobDirection[k] = Random::value() < 0.5f ? -1.0f : 1.0f;
    }
}

void Gen02Fishing::startRound()
{
    // The keys count from 1, so round 0 plays fishing_bg_level1.
    Audio::switchMusicKeyImmediate(MUSIC_PREFIX + std::to_string(roundNum + 1), MUSIC_FADE_OUT);
    Audio::play(SWIM_ON);
    Audio::play(AMBIENCE);
    // Bobbing would pull the fish to their resting places while they are still being moved to
    // their start locations.
    allowBob = false;
    if (pickLabel)
        pickLabel->setActive(true);
    GenWheelPickemBase::startRound();
    if (line) {
        // The fish is let go before the line is lowered, since one still above the reeled-in
        // height would mark the line as reeled in again.
        line->setFish(nullptr);
        if (roundNum > 0)
            line->lower();
    }
}

void Gen02Fishing::animateItemsToStartLocationsComplete()
{
    bobExempt = -1;
    allowBob = true;
    allowBubbles = true;
    resetBobDeltas();
    callAfter(Random::range(2.0f, 3.0f), "startCircling");
    callAfter(bubbleWait(), "blowBubbles");
    GenWheelPickemBase::animateItemsToStartLocationsComplete();
}

void Gen02Fishing::startCircling()
{
    // This only marks a fish; update() starts the circle when its bob next passes phase zero.
    isToStartCircling[Random::range(0, FISH_COUNT)] = true;
}

void Gen02Fishing::blowBubbles()
{
    if (!allowBubbles)
        return;
    const int a = Random::range(0, FISH_COUNT);
    if (a < activeObjects.count() && bubbleTemplate) {
        const Ref<SceneObject> fish = activeObjects[a];
        const Ref<Transform> lane = fish->transform()->parent();
        const Ref<Transform> point = lane ? lane->find("BubblePoint") : nullptr;
        if (const Ref<VisualEffectComponent> bubble =
                point ? VisualEffectComponent::Create(bubbleTemplate, fish) : nullptr) {
            const Ref<Transform> place = bubble->transform();
            place->setParent(lane);
            place->setLocalScale(Vec3::one());
            place->setPosition(point->position());
            // The bubble point belongs to the lane and not to the fish, so a fish 20 units above
            // its rest has its bubble raised by 20 as well.
            const Vec3 shift = fish->transform()->localPosition() - onScreenItemPositions[a];
            place->setLocalPosition(place->localPosition() + Vec3{shift.x, shift.y, 0});
            CommonSceneObject::setLayerRecursively(bubble->sceneObject(), sceneObject()->layer());
        }
    }
    // Queued again even when no bubble was made, so an index without a fish does not end the
    // chain.
    callAfter(bubbleWait(), "blowBubbles");
}

void Gen02Fishing::update()
{
    GenWheelPickemBase::update();
    circleScale = 1;
    if (!allowBob)
        return;
    for (int k = 0; k < activeObjects.count() && k < FISH_COUNT; ++k) {
        if (k == bobExempt)
            continue;
        bobTimeDeltas[k] += Time::delta();
        float t = bobTimeDeltas[k] * bobTimeScales[k];
        // At phase zero the fish is close to its resting place, so changing from bob to circle
        // there makes no visible jump.
        if (isToStartCircling[k] && std::fmod(t, TWO_PI) < PHASE_ZERO) {
            bobTimeDeltas[k] = 0;
            t = 0;
            isToStartCircling[k] = false;
            isCircling[k] = true;
        }
        circleScale = isCircling[k] ? CIRCLE_SPEED : 1;
        tempCircleScaleSize = CIRCLE_SCALE_SIZE;
        const float reach = bobDistance * tempCircleScaleSize * bobDirection[k];
        fishBobVec = onScreenItemPositions[k];
        fishBobVec.y += std::sin(t * circleScale) * reach;
        // Taking reach off again puts the circle's start on the resting place: with a reach of 25
        // the sideways offset is 0 at angle 0 and -50 half a lap later.
        if (isCircling[k])
            fishBobVec.x += std::cos(t * circleScale) * reach - reach;
        activeObjects[k]->transform()->setLocalPosition(fishBobVec);
        // A new circle also sits near phase zero, so more than 0.1 seconds must have passed before
        // a return there counts as a full lap. At a time scale of 1 a lap takes 2 pi / 4, about
        // 1.57 seconds.
        if (std::fmod(t * circleScale, TWO_PI) < PHASE_ZERO && bobTimeDeltas[k] > PHASE_ZERO && isCircling[k]) {
            bobTimeDeltas[k] = 0;
            isCircling[k] = false;
            callAfter(Random::range(2.0f, 4.0f), "startCircling");
            circleScale = 0;
        }
    }
}

void Gen02Fishing::pickSelectedHandler()
{
    isAnimating = true;
    bobExempt = pickedIndex;
    if (pickLabel)
        pickLabel->setActive(false);
    Audio::play(SWIM_TO_HOOK);
    Audio::play(CHOMP, 1, 0, CHOMP_DELAY);
    allowBubbles = false;
    // A call left pending could run during the catch or the next round, on top of the ones queued
    // there.
    cancelCalls("blowBubbles");
    cancelCalls("startCircling");
    Tween::moveTo(pickedFish(), hookLocation,
        {.time = TWEEN_TIME_SCALE,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &Gen02Fishing::endMoveToHook}});
}

void Gen02Fishing::endMoveToHook()
{
    Audio::play(REVEAL_VALUE);
    showPickedValue();
    if (line) {
        line->setFish(pickedFish());
        if (line->hook)
            line->hook->setActive(false);
    }
    // Fish 0 and 2 turn by 90 degrees, 1 and 3 by -90.
    const float turn = pickedIndex % 2 == 0 ? TURN_ON_HOOK_DEGREES : -TURN_ON_HOOK_DEGREES;
    Tween::rotateBy(pickedFish(), Axes::z(turn),
        {.time = TURN_ON_HOOK_SECONDS,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &Gen02Fishing::endHookRotate}});
}

void Gen02Fishing::endHookRotate()
{
    Audio::play(REEL_IN);
    // Counted from here, the pull takes 0.5 seconds, the fight 1 and the throw 0.5, so the last
    // tug at 1.9 falls near the end of the throw.
    for (const float delay : TUG_DELAYS)
        Audio::play(TUG, 1, 0, delay);
    showCharacter(catchTemplate);
    Tween::moveTo(pickedFish(), surfaceLocation,
        {.time = PULL_TO_SURFACE_SECONDS,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &Gen02Fishing::endPullToSurface}});
}

void Gen02Fishing::endPullToSurface()
{
    showCharacter(fightTemplate);
    callAfter(FIGHT_SECONDS, "throwIntoSpace");
    if (winText) {
        winText->setEnabled(true);
        winText->setText(CreditsEconomy::convertCredits(0, true));
    }
    StartCoroutine(updateWinText(currentPick->credits));
}

void Gen02Fishing::throwIntoSpace()
{
    Audio::play(SPLASH_OUT);
    if (line && line->hook)
        line->hook->setActive(true);
    const float x = static_cast<float>(Random::range(-150, 150) - 49);
    // The rise to 1200 takes the fish past FishingLine::REELED_IN_HEIGHT, after which the line
    // puts its hook back at the rod: from 235 that comes about 0.19 seconds into the throw.
    Tween::moveTo(pickedFish(), {x, THROW_HEIGHT, 0},
        {.time = THROW_SECONDS,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &Gen02Fishing::endThrowIntoSpace}});
    Tween::rotateBy(
        pickedFish(), Axes::z(THROW_SPIN_DEGREES), {.time = THROW_SECONDS, .ease = Ease::Linear, .local = true});
}

void Gen02Fishing::endThrowIntoSpace()
{
    showCharacter(idleTemplate);
    StartCoroutine(stopAnimatingAfterFrame());
}

Routine Gen02Fishing::stopAnimatingAfterFrame()
{
    co_yield nullptr;
    isAnimating = false;
}

Routine Gen02Fishing::updateWinText(int64_t val)
{
    return countWin(val, false);
}

} // namespace casino
