/*
 * Runs a banner's two animations as coroutines: the sign's three-step wiggle, and the goats' run,
 * in which every goat has its own routine. The goats share one looping sound through goatAudio.
 * The first goat to move starts it, isBounding lets only the first one to munch change it, and
 * goatsFinished finds the last one to stop munching. Banner parts can be destroyed while a routine
 * waits, so references are tested again after the waits.
 */
#include "games/qorvex01/Qorvex01BannerScript.h"

#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Qorvex01BannerScript, BannerScript);

namespace {

constexpr float TURN = 360;
constexpr float SOUND_FADE_OUT = 0.3f;
constexpr float GOATS_RUN_TIME = 5.35f;
constexpr float LONGEST_GOAT_DELAY = 0.5f;
constexpr float GRASS_SHIFT = 0.4f;
constexpr float LOOPING = std::numeric_limits<float>::infinity();

struct WiggleStep {
    float turns;
    float seconds;
    float wait;
};

// The turns add up to zero, so the sign ends upright: 0.04 of 360 is 14.4 degrees one way, then
// 28.8 back, then 14.4 again. The last wait outlasts its swing by 0.75 seconds, which is the pause
// before a caller can start the next wiggle.
constexpr WiggleStep WIGGLE[] = {{0.04f, 0.25f, 0.25f}, {-0.08f, 0.5f, 0.5f}, {0.04f, 0.25f, 1.0f}};

void moveToX(const Ref<ClipPlayer>& goat, float x, float seconds)
{
    Tween::moveTo(goat->sceneObject(), Axes::x(x), {.time = seconds, .ease = Ease::Linear, .local = true});
}

} // namespace

void Qorvex01BannerScript::describe(Description<Qorvex01BannerScript>& type)
{
    type.field("goatAnimators", &Qorvex01BannerScript::goatAnimators)
        .field("grassAnimations", &Qorvex01BannerScript::grassAnimations)
        .field("clickMeSign", &Qorvex01BannerScript::clickMeSign)
        .field("bonusSign", &Qorvex01BannerScript::bonusSign);
}

void Qorvex01BannerScript::onCreate()
{
    BannerScript::onCreate();
    // Every fourth tuft stands a little higher or lower, so that no two pastures look alike.
    for (int i = 3; i < grassAnimations.count(); i += 4) {
        if (!grassAnimations[i])
            continue;
        const Ref<Transform> grass = grassAnimations[i]->transform();
        const Vec3 at = grass->position();
        grass->setPosition({at.x, at.y + Random::range(-GRASS_SHIFT, GRASS_SHIFT), at.z});
    }
}

Routine Qorvex01BannerScript::doSignSpin()
{
    // The sign is looked up afresh at every step, because destroySigns can take it away during a
    // wait.
    for (int step = 0; step < 3; ++step) {
        if (!clickMeSign) {
            // Without the sign only the last wait of the wiggle is kept.
            co_yield RuxoWaitForSeconds(1);
            co_return;
        }
        const Ref<Tween> swing = Tween::rotateBy(clickMeSign, Axes::z(WIGGLE[step].turns * TURN),
            {.time = WIGGLE[step].seconds, .ease = Ease::InCubic, .local = true});
        co_yield RuxoWaitForSeconds(WIGGLE[step].wait);
        // A wait can end a frame before the swing that it times, when frames are slow, and the next swing would cut
        // that one short where it stands: the sign would hang a little more crooked after every wiggle.
        if (swing && !swing->hasEnded())
            co_yield RuxoTweenYieldInstruction(swing);
    }
}

void Qorvex01BannerScript::destroySigns()
{
    if (clickMeSign)
        destroy(clickMeSign);
    if (bonusSign)
        destroy(bonusSign);
}

Routine Qorvex01BannerScript::doAnimationAndReveal()
{
    // The index goes along with the goat because it selects the four tufts that the goat munches.
    for (int i = 0; i < goatAnimators.count(); ++i)
        StartCoroutine(doOneGoatAnimation(goatAnimators[i], i));
    co_yield RuxoWaitForSeconds(GOATS_RUN_TIME);
}

void Qorvex01BannerScript::switchGoatSound(const char* sound)
{
    // The old sound fades for 0.3 seconds while the new one already plays, so the two overlap
    // briefly.
    Audio::stopSound(goatAudio, SOUND_FADE_OUT);
    goatAudio = Audio::play(sound, 1, 0, 0, LOOPING);
}

// The goat's reference is taken by value, since the routine goes on after the call that started it
// has returned.
Routine Qorvex01BannerScript::doOneGoatAnimation(Ref<ClipPlayer> goatAnimation, int goatIndex)
{
    co_yield RuxoWaitForSeconds(Random::range(0.0f, LONGEST_GOAT_DELAY));
    if (!goatAnimation)
        co_return;

    // The goat waits out of sight until its pasture is picked.
    goatAnimation->sceneObject()->setActive(true);
    if (!goatAudio) {
        goatAudio = Audio::play(GOAT_BOUND_IN_SOUND, 1, 0, 0, LOOPING);
        isBounding = true;
    }
    goatAnimation->play("bound");
    moveToX(goatAnimation, 1, GOAT_BOUND_IN_TIME);
    // This is 0.15 seconds less than the bound's 2, so the munching begins just before that move
    // would end.
    co_yield RuxoWaitForSeconds(1.85f);
    if (!goatAnimation)
        co_return;

    if (isBounding) {
        isBounding = false;
        switchGoatSound(GOAT_MUNCH_SOUND);
    }
    // Goat 0 plays tufts 0 to 3 and goat 2 plays tufts 8 to 11. A list too short for the last
    // goats is allowed.
    for (int grass = 4 * goatIndex; grass < 4 * goatIndex + 4; ++grass) {
        if (grassAnimations.hasIndex(grass) && grassAnimations[grass])
            grassAnimations[grass]->play();
    }
    goatAnimation->play("munch");
    moveToX(goatAnimation, -1, GOAT_MUNCH_TIME);
    co_yield RuxoWaitForSeconds(GOAT_MUNCH_TIME);
    if (!goatAnimation)
        co_return;

    // With three goats the third one to get here changes the sound. The count is reached only if
    // every entry of goatAnimators comes this far.
    if (++goatsFinished == goatAnimators.count() && goatAudio)
        switchGoatSound(GOAT_BOUND_OUT_SOUND);
    goatAnimation->play("bound");
    moveToX(goatAnimation, -14, GOAT_BOUND_OUT_TIME);
    co_yield RuxoWaitForSeconds(GOAT_BOUND_OUT_TIME);

    Audio::stopSound(goatAudio, SOUND_FADE_OUT);
    if (goatAnimation)
        destroy(goatAnimation->sceneObject());
}

} // namespace casino
