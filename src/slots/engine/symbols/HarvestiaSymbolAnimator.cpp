/*
 * Runs an animal symbol through a posed, an idle and a happy state, and turns its body to the reel
 * camera. updateState() swaps the one routine held in symbolCoroutine; idle() restarts itself that
 * way, and beHappy() leads back to idle(). Turning runs in routines of its own, until one of them
 * ends after the symbol has plopped. strikePose() allows turning again.
 */
#include "slots/engine/symbols/HarvestiaSymbolAnimator.h"

#include "core/input/Input.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SymbolInfo.h"

#include <algorithm>

namespace casino {

namespace {

constexpr const char* REEL_CAMERA_NAME = "Camera 3 (Reels)";
constexpr int TURN_STEPS = 4;
constexpr float HAPPY_FADE_SECONDS = 0.2f;
constexpr int IDLE_CYCLES_BEFORE_FIDGET = 3;

} // namespace

REGISTER_COMPONENT(HarvestiaSymbolAnimator, SymbolAnimator3d);

void HarvestiaSymbolAnimator::describe(Description<HarvestiaSymbolAnimator>& type)
{
    type.field("symbolAnimation", &HarvestiaSymbolAnimator::symbolAnimation)
        .field("neck", &HarvestiaSymbolAnimator::neck)
        .field("eye", &HarvestiaSymbolAnimator::eye)
        .field("animalGeo", &HarvestiaSymbolAnimator::animalGeo);
}

void HarvestiaSymbolAnimator::activate(bool isFlattenedSymbol)
{
    strikePose();
    SymbolAnimator3d::activate(isFlattenedSymbol);
}

void HarvestiaSymbolAnimator::deactivate()
{
    strikePose();
    // From 0, three idle cycles must pass before a fidget. A fresh object needs five, as its count
    // starts at -2.
    lastPlayedFidget = 0;
    SymbolAnimator3d::deactivate();
    transform()->setLocalScale(info->scaling);
}

void HarvestiaSymbolAnimator::strikePose()
{
    symbolAnimation->play(ANIM_NAME_POSE);
    animationState = State::ANIM_DONE;
    hasPlopped = false;
    hasRotatedAfterPlop = false;
}

void HarvestiaSymbolAnimator::update()
{
    if (Input::GetKeyDown("m"))
        updateRotation(false);
}

void HarvestiaSymbolAnimator::updateRotation(bool onlyOnce)
{
    if (eye && neck && !hasRotatedAfterPlop)
        StartCoroutine(turnToCamera(onlyOnce ? 1 : TURN_STEPS));
}

Routine HarvestiaSymbolAnimator::turnToCamera(int steps)
{
    const Ref<SceneObject> camera = Scenes::find(REEL_CAMERA_NAME);
    for (int step = 0; step < steps && camera; ++step) {
        // Heights are dropped, so the cross product is vertical and the animal turns without
        // tipping over. The points are read again on each step, as the neck and eye may have moved
        // since.
        const Vec3 from = neck->transform()->position();
        const Vec3 facing = (eye->transform()->position() - from).withY(0);
        const Vec3 toCamera = (camera->transform()->position() - from).withY(0);

        const Ref<Transform> body = animalGeo->transform();
        body->setLocalRotation(
            body->localRotation() * Quat::angleAxis(angleBetween(facing, toCamera), cross(facing, toCamera)));
        co_yield nextFrame;
    }
    // A turn that ends before the landing leaves the flag down, so later calls can still turn the
    // animal.
    if (hasPlopped)
        hasRotatedAfterPlop = true;
}

void HarvestiaSymbolAnimator::updateState(State state, float delay)
{
    updateRotation(false);
    if (delay > 0) {
        StartCoroutine(updateStateLater(state, delay));
        return;
    }

    // Idling starts only from ANIM_DONE, so a repeated IDLE does not restart the clip, and one
    // that comes during HAPPY does not cut the win short.
    if (state == State::IDLE && animationState == State::ANIM_DONE) {
        replaceRoutine(idle());
    } else if (state == State::HAPPY && animationState != State::HAPPY) {
        replaceRoutine(beHappy());
    } else if (state == State::ANIM_DONE) {
        replaceRoutine({});
        symbolAnimation->play(ANIM_NAME_POSE);
    }
    animationState = state;
}

Routine HarvestiaSymbolAnimator::updateStateLater(State state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    updateState(state);
}

void HarvestiaSymbolAnimator::replaceRoutine(Routine next)
{
    if (symbolCoroutine)
        StopCoroutine(symbolCoroutine);
    symbolCoroutine = StartCoroutine(std::move(next));
}

List<Shared<ClipState>> HarvestiaSymbolAnimator::clipsNamed(const List<std::string>& nameParts) const
{
    List<Shared<ClipState>> clips = symbolAnimation->states();
    std::erase_if(clips, [&](const auto& clip) {
        return std::ranges::none_of(
            nameParts, [&](const std::string& part) { return containsText(clip->name(), part); });
    });
    return clips;
}

Routine HarvestiaSymbolAnimator::beHappy()
{
    // This wait lets updateState() store the new state before the rest runs.
    co_yield nextFrame;

    float seconds = 0;
    for (const auto& clip : clipsNamed({ANIM_NAME_HAPPY})) {
        symbolAnimation->crossFade(clip->name(), HAPPY_FADE_SECONDS);
        // If several clips match, the last one sets the wait; if none does, the wait is 0.
        seconds = clip->length();
    }
    co_yield RuxoWaitForSeconds(seconds);

    // Without this the IDLE request below would start no routine.
    animationState = State::ANIM_DONE;
    updateState(State::IDLE);
}

Routine HarvestiaSymbolAnimator::idle()
{
    co_yield nextFrame;

    // A cycle with a fidget ends with the count at 1, so two idle cycles must follow before it
    // reaches 3 and a draw above 7 can bring the next fidget.
    const bool fidgets = Random::range(0, 10) > 7 && lastPlayedFidget >= IDLE_CYCLES_BEFORE_FIDGET;
    if (fidgets)
        lastPlayedFidget = 0;

    float seconds = 1;
    for (const auto& clip :
        fidgets ? clipsNamed({ANIM_NAME_FIDGET, ANIM_NAME_PECKING}) : clipsNamed({ANIM_NAME_IDLE})) {
        symbolAnimation->play(clip->name());
        seconds = clip->length();
    }
    co_yield RuxoWaitForSeconds(seconds);

    ++lastPlayedFidget;
    // strikePose() sets ANIM_DONE without stopping this routine, and this test then ends the
    // idling.
    if (animationState == State::IDLE) {
        animationState = State::ANIM_DONE;
        updateState(State::IDLE);
    }
}

} // namespace casino
