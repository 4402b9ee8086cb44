/*
 * Runs a pick round in which ingredients glow and bob in a looping routine until one is chosen and
 * thrown along an arc. The loop starts once the items have reached their places, and is stopped by
 * name before the throw, since both write item positions. The throw samples sampleParabola() at
 * fixed time steps, sets off the splash on the way down, then shows the value and starts the win
 * text.
 */
#include "games/gen01/Gen01Cooking.h"

#include "bonus/outcomes/WheelPick.h"
#include "games/common/GenPickemRoundObjs.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Gen01Cooking, GenWheelPickemBase);

namespace {

constexpr const char* IDLE_ROUTINE = "itemIdleAnim";
constexpr float PI = 3.1415927f;
constexpr Color GLOW{0.99215686f, 1, 0.4392157f, 1};
constexpr float GLOW_SWEEP_SECONDS = 0.75f;
constexpr float BOB_SWEEP_SECONDS = 0.35f;
constexpr Vec3 BOB_OFFSET{0, 30, 0};
/// An ingredient from this high lands where the pot's mouth is; one from lower down lands level with itself.
constexpr float HIGH_START = 200;
// A start at -300 lands at -160, while a start at 50 lands at 50.
constexpr float LOWEST_LANDING = -160;

Vec3 mixPositions(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * t;
}

Color mixColors(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
        from.a + (to.a - from.a) * t};
}

} // namespace

void Gen01Cooking::describe(Description<Gen01Cooking>& type)
{
    type.field("pickedAnimLength", &Gen01Cooking::pickedAnimLength)
        .field("animationDelta", &Gen01Cooking::animationDelta)
        .field("animationEndPosition", &Gen01Cooking::animationEndPosition)
        .field("animationApexY", &Gen01Cooking::animationApexY)
        .field("splashLevel", &Gen01Cooking::splashLevel)
        .field("splashParticle", &Gen01Cooking::splashParticle);
}

void Gen01Cooking::LoopingAnimInfoObject::advance(float step)
{
    // Overshoot is reflected rather than cut off, which keeps the sweep's speed even: 0.95 plus a
    // step of 0.1 gives 1.05, which becomes 0.95 heading down. There is one reflection per call,
    // so a step must not exceed 1 if the result is to stay between 0 and 1.
    currentLerpProgress += static_cast<float>(lerpDirection) * step;
    if (currentLerpProgress > 1) {
        currentLerpProgress = 1 - (currentLerpProgress - 1);
        changeDirection();
    } else if (currentLerpProgress < 0) {
        currentLerpProgress = -currentLerpProgress;
        changeDirection();
    }
}

void Gen01Cooking::startRound()
{
    Audio::play(SHOW_INGREDIENTS);
    bubblingSound = Audio::play(CAULDRON_LOOP);
    GenWheelPickemBase::startRound();
    // Past the last round the bonus has ended, and the pot must not bubble on behind it.
    if (roundNum >= rounds.count())
        Audio::stopSound(bubblingSound, BUBBLING_FADE_OUT);
}

void Gen01Cooking::animateItemsToStartLocationsComplete()
{
    GenWheelPickemBase::animateItemsToStartLocationsComplete();
    if (instructionText)
        instructionText->sceneObject()->setActive(true);
    StartCoroutine(IDLE_ROUTINE, itemIdleAnim());
}

Routine Gen01Cooking::itemIdleAnim()
{
    List<Ref<Sprite>> sprites;
    // Transforms, bobs and onScreenItemPositions are read with one index, so they must keep the
    // order of activeObjects.
    List<Ref<Transform>> transforms;
    for (const Ref<SceneObject>& item : activeObjects) {
        sprites.push_back(item->componentInChildren<Sprite>(Include::Inactive));
        transforms.push_back(item->transform());
    }
    LoopingAnimInfoObject glow(0, GLOW_SWEEP_SECONDS, 1);
    List<LoopingAnimInfoObject> bobs;
    for (int i = 0; i < transforms.count(); ++i)
        bobs.push_back({Random::value(), BOB_SWEEP_SECONDS, Random::range(0, 2) == 1 ? 1 : -1});

    co_yield RuxoWaitForSeconds(animationDelta);
    for (;;) {
        // At the defaults a step is 0.0333 / 0.75, about 0.044, so the tint takes 0.75 seconds to
        // go from white to GLOW and as long to return.
        glow.advance(animationDelta / glow.animDuration);
        const Color tint = mixColors(Color::white(), GLOW, glow.currentLerpProgress);
        for (const Ref<Sprite>& sprite : sprites) {
            if (sprite)
                sprite->setColor(tint);
        }
        for (int i = 0; i < transforms.count(); ++i) {
            bobs[i].advance(animationDelta / bobs[i].animDuration);
            const Vec3 rest = onScreenItemPositions[i];
            transforms[i]->setLocalPosition(mixPositions(rest, rest + BOB_OFFSET, bobs[i].currentLerpProgress));
        }
        co_yield RuxoWaitForSeconds(animationDelta);
    }
}

void Gen01Cooking::pickSelectedHandler()
{
    Audio::play(PICK_INGREDIENT);
    Audio::stopSound(bubblingSound, BUBBLING_FADE_OUT);
    StartCoroutine(animateItemToDestination(activeObjects[pickedIndex]->transform()));
}

Routine Gen01Cooking::animateItemToDestination(Ref<Transform> transformToAnimate)
{
    if (instructionText)
        instructionText->sceneObject()->setActive(false);
    // The idle loop would go on overwriting this item's position and colour, so it ends before the
    // throw reads its start. The start is thus wherever the bob left the item.
    StopCoroutine(IDLE_ROUTINE);
    tintItems(Color::white());

    float progress = 0;
    const Vec3 start = transformToAnimate->localPosition();
    const Vec3 end = start.y >= HIGH_START ? Vec3{animationEndPosition.x, animationEndPosition.y, 0}
                                           : Vec3{animationEndPosition.x, std::max(start.y, LOWEST_LANDING), 0};
    const float height = animationApexY - start.y;
    while (progress < 1) {
        transformToAnimate->setLocalPosition(sampleParabola(start, end, height, progress));
        // Only the second half can splash, so an item that starts below splashLevel does not set
        // it off while rising.
        if (progress > 0.5f && transformToAnimate->localPosition().y < splashLevel)
            animateSplash();
        co_yield RuxoWaitForSeconds(animationDelta);
        progress += animationDelta / pickedAnimLength;
    }
    transformToAnimate->setLocalPosition(sampleParabola(start, end, height, 1));

    showPickedValue();
    if (winText)
        winText->setEnabled(true);
    StartCoroutine(updateWinText(currentPick->credits));
}

void Gen01Cooking::animateSplash()
{
    if (!splashParticle)
        return;
    // This runs on each step below the splash level, so the sound depends on the effect not yet
    // playing; the test has to come before play().
    if (!splashParticle->isPlaying())
        Audio::play(SPLASH_INTO_POT);
    if (const Ref<Transform> parent = splashParticle->transform()->parent())
        parent->sceneObject()->setActive(true);
    splashParticle->play();
}

Vec3 Gen01Cooking::sampleParabola(Vec3 start, Vec3 end, float height, float t)
{
    const float rise = std::sin(t * PI) * height;
    parabolaTravelDirection = end - start;
    // On a level path the travel and level directions are the same vector, so the cross products
    // below would be zero. The rise is then added straight up: from y 50 with a height of 350, the
    // midpoint is at 400.
    if (std::abs(start.y - end.y) < 0.1f) {
        parabolaResult = start + parabolaTravelDirection * t;
        parabolaResult.y += rise;
        return parabolaResult;
    }
    // The rise follows the normal of the sloping path within its vertical plane, found with two
    // cross products. For a path of (100, 50, 0) they give (250000, -500000, 0), which points
    // down, so paths that climb have it flipped.
    parabolaLevelDirecteion = end - Vec3{start.x, end.y, start.z};
    parabolaRight = cross(parabolaTravelDirection, parabolaLevelDirecteion);
    parabolaUp = cross(parabolaRight, parabolaTravelDirection);
    if (start.y < end.y)
        parabolaUp = parabolaUp * -1.0f;
    parabolaResult = start + parabolaTravelDirection * t + parabolaUp.normalized() * rise;
    return parabolaResult;
}

void Gen01Cooking::tintItems(Color color)
{
    for (const Ref<SceneObject>& item : activeObjects) {
        if (const Ref<Sprite> sprite = item->componentInChildren<Sprite>(Include::Inactive))
            sprite->setColor(color);
    }
}

} // namespace casino
