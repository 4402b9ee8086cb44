/*
 * Gathers helpers for visual effects that keep no state between calls. Some compute a value at
 * once, while the routines spread their work over frames and hold their objects by value, since
 * they outlive the call. Others hand the work to a tween or to a component added to the target's
 * own object.
 */
#include "ui/effects/CommonEffects.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/effects/ToGrey.h"
#include "ui/effects/UIPanelReduceAlpha.h"
#include "ui/effects/colors/OscillateParticleColor.h"
#include "ui/effects/colors/OscillateSpriteColor.h"
#include "ui/effects/colors/OscillateTextColor.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float throbLoopSwingSeconds = 1.5f;
// In radians a second. As 13 and 19 differ, the two axes swing out of step, and the joint motion
// repeats only about every 6.3 seconds.
constexpr float shakeSpeedAboutY = 13;
constexpr float shakeSpeedAboutZ = 19;

bool isEmittingOrAlive(const Ref<Particles>& particles)
{
    // Counts as alive while emission is on, even before the first particle, and after that until
    // the last one is gone. Null is not alive.
    return particles && (particles->emissionEnabled || particles->particleCount() > 0);
}

} // namespace

float CommonEffects::pulsateBetween(float min, float max, float speed, float offset)
{
    // The offset is held to one turn. At time 0, an offset of 0.25 gives a sine of 1 and so max.
    const float swing = std::sin(Time::gameTime() * speed + 2 * pi * clamp01(offset));
    return min + (max - min) * (swing + 1) / 2;
}

float CommonEffects::triangleLERP(float val, float min, float max)
{
    // The second half runs back from max: with 10 and 20, a val of 0.75 mixes 20 to 10 by 0.5 and
    // gives 15.
    return val <= 0.5f ? mix(min, max, 2 * val) : mix(max, min, 2 * (val - 0.5f));
}

float CommonEffects::inverseTriangleLERP(float val, float min, float max)
{
    return triangleLERP(val, max, min);
}

Routine CommonEffects::throb(Ref<SceneObject> go, float scale, float duration)
{
    return throb(go, Vec3::one() * scale, duration);
}

Routine CommonEffects::throb(Ref<SceneObject> go, Vec3 scale, float duration)
{
    // The second half returns to the scale found here, so the object should be at rest when this
    // starts.
    const Vec3 original = go->transform()->localScale();
    const float half = duration / 2;
    Tween::scaleTo(go, scale, {.time = half, .ease = Ease::OutSine});
    co_yield WaitSeconds{half};
    // The object may have been destroyed during the wait.
    if (go)
        Tween::scaleTo(go, original, {.time = half, .ease = Ease::InSine});
    co_yield WaitSeconds{half};
}

void CommonEffects::throbLoop(const Ref<SceneObject>& gameObject, float maxScale, float time)
{
    Tween::scaleTo(gameObject, Vec3{maxScale, maxScale, time},
        {.time = throbLoopSwingSeconds, .ease = Ease::InOutQuad, .loop = TweenLoop::PingPong});
}

Routine CommonEffects::shakeScreen(List<Ref<SceneObject>> objectsToShake, float YRot, float ZRot)
{
    while (true) {
        // Worked out once a frame, so the objects turn alike; each keeps its own x angle.
        const float y = pulsateBetween(-YRot, YRot, shakeSpeedAboutY, 0);
        const float z = pulsateBetween(-ZRot, ZRot, shakeSpeedAboutZ, 0);
        for (const Ref<SceneObject>& object : objectsToShake) {
            if (object)
                object->transform()->setLocalEulerAngles({object->transform()->localEulerAngles().x, y, z});
        }
        co_yield nextFrame;
    }
}

Routine CommonEffects::fadeSpritesAndText(Ref<SceneObject> parentObject, float targetAlpha, float duration)
{
    // Collected once, so children added during the fade are left out.
    const List<Ref<Sprite>> sprites = parentObject->componentsInChildren<Sprite>();
    const List<Ref<Widget>> widgets(sprites.begin(), sprites.end());
    const List<Ref<RichText>> texts = parentObject->componentsInChildren<RichText>();

    bool isTargetReached = false;
    // A duration of 0 skips the loop, and with it the division, so no alpha is set.
    for (float elapsed = 0; elapsed < duration && !isTargetReached;) {
        elapsed = std::min(elapsed + Time::delta(), duration);
        // With a target of 0.5 and a duration of 2 this turns true just after 1 second, and the
        // min below then writes exactly 0.5. With a target of 1 it stays false, and elapsed ends
        // the loop.
        isTargetReached = elapsed / duration > targetAlpha;
        CommonSceneObject::alphaUISceneObject(widgets, texts, std::min(elapsed / duration, targetAlpha));
        co_yield nextFrame;
    }
    co_yield nextFrame;
}

void CommonEffects::playAllParticleSystemsOnObject(const Ref<SceneObject>& obj)
{
    for (const Ref<Particles>& particles : obj->componentsInChildren<Particles>(Include::Inactive)) {
        // Needed after stopAllParticleSystemsOnObject, which leaves emission off.
        setEmissionEnable(particles, true);
        particles->play();
    }
}

void CommonEffects::stopAllParticleSystemsOnObject(const Ref<SceneObject>& obj)
{
    for (const Ref<Particles>& particles : obj->componentsInChildren<Particles>(Include::Inactive)) {
        particles->stop();
        // Particles already out are dropped too; with emission off as well, isParticleSystemAlive
        // has nothing left to report.
        particles->clear();
        setEmissionEnable(particles, false);
    }
}

void CommonEffects::stopAllVisualEffectsOnObject(const Ref<SceneObject>& obj)
{
    CommonAnimation::stopAllAnimationsOnObject(obj);
    CommonAnimation::stopAllAnimatorsOnObject(obj);
    stopAllParticleSystemsOnObject(obj);
}

bool CommonEffects::isParticleSystemAlive(const Ref<SceneObject>& go, bool includeChildren)
{
    // Unlike the play and stop helpers, this does not ask for inactive children.
    if (includeChildren)
        return std::ranges::any_of(go->componentsInChildren<Particles>(), isEmittingOrAlive);
    return isEmittingOrAlive(go->component<Particles>());
}

void CommonEffects::setEmissionEnable(const Ref<Particles>& ps, bool enable)
{
    ps->emissionEnabled = enable;
}

void CommonEffects::setEmissionRate(const Ref<Particles>& ps, float rate)
{
    ps->emissionRate = rate;
}

void CommonEffects::addUIPanelReduceAlphaEffect(
    const Ref<Panel>& panel, float speedOfDecline, float valueToReduceTo, bool oscillateEffect)
{
    // The panel is dereferenced before the effect can check it, so it must not be null. The same
    // holds for the target of each add helper below.
    const auto effect = panel->sceneObject()->addComponent<UIPanelReduceAlpha>();
    effect->initialize(panel, speedOfDecline, valueToReduceTo, oscillateEffect);
}

void CommonEffects::addToGreyEffect(const Ref<MeshRenderer>& materialWithHue, float startingValue, float speedOfDecline)
{
    const auto effect = materialWithHue->sceneObject()->addComponent<ToGrey>();
    effect->initialize(materialWithHue, startingValue, speedOfDecline);
}

void CommonEffects::addOscillateTextColorEffect(const Ref<Label>& label, List<Color> colors, float speedOfOscillation)
{
    const auto effect = label->sceneObject()->addComponent<OscillateTextColor>();
    effect->initialize(label, std::move(colors), speedOfOscillation);
}

void CommonEffects::addOscillateSpriteColorEffect(
    const Ref<Sprite>& sprite, List<Color> colors, float speedOfOscillation)
{
    const auto effect = sprite->sceneObject()->addComponent<OscillateSpriteColor>();
    effect->initialize(sprite, std::move(colors), speedOfOscillation);
}

void CommonEffects::addOscillateParticleColorEffect(const Ref<Particles>& passedParticles, Color leftColor,
    Color rightColor, float startingValue, float speedOfOscillation, int initialDirection)
{
    const auto effect = passedParticles->sceneObject()->addComponent<OscillateParticleColor>();
    effect->initialize(passedParticles, leftColor, rightColor, startingValue, speedOfOscillation, initialDirection);
}

} // namespace casino
