/*
 * Drives all the particles and clips below its object as one effect. Creation gathers the parts
 * and sets the countdown, which runs whether or not anything is playing. Unless a script controls
 * the duration, update() calls Finish() when the time is up, and the object then lingers for
 * finishTime before it is destroyed. Finishing and destroying can be reached by several routes, so
 * a flag for each makes it happen once.
 */
#include "ui/effects/vfx/VisualEffectComponent.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(VisualEffectComponent, RuxoCoroutineBehaviour);

void VisualEffectComponent::describe(Description<VisualEffectComponent>& type)
{
    type.method("Play", &VisualEffectComponent::Play)
        .field("durationType", &VisualEffectComponent::durationType)
        .field("editorSpecifiedDuration", &VisualEffectComponent::editorSpecifiedDuration)
        .field("playOnCreate", &VisualEffectComponent::playOnCreate)
        .field("fadesOutOnFinish", &VisualEffectComponent::fadesOutOnFinish)
        .field("finishTime", &VisualEffectComponent::finishTime)
        .field("offset", &VisualEffectComponent::offset)
        .field("scale", &VisualEffectComponent::scale)
        .field("renderQueue", &VisualEffectComponent::renderQueue);
}

Ref<VisualEffectComponent> VisualEffectComponent::Create(
    const Ref<SceneObject>& original, const Ref<SceneObject>& parent)
{
    if (!original)
        return nullptr;
    const Ref<SceneObject> copy = instantiate(original);
    if (parent)
        copy->transform()->setParent(parent->transform());
    const Ref<VisualEffectComponent> effect = copy->component<VisualEffectComponent>();
    if (!effect)
        return nullptr;
    // Set after parenting, so that the offset is measured from the parent.
    copy->transform()->setLocalPosition(effect->offset);
    if (effect->scale != Vec3::zero())
        copy->transform()->setLocalScale(effect->scale);
    effect->Play();
    return effect;
}

void VisualEffectComponent::Initialize()
{
    // A script-controlled effect keeps the duration it has, which is -1 by default.
    if (durationType != EffectDuration::ScriptControlled)
        duration = durationType == EffectDuration::Auto ? longestPart() : editorSpecifiedDuration;
    timeLeft = duration;
    isFinishing = false;
    destroyedThisFrame = false;
    // A negative queue leaves the materials with their own.
    if (renderQueue >= 0) {
        for (const Ref<Particles>& particles : particleSystems)
            particles->material()->setRenderQueue(renderQueue);
    }
}

void VisualEffectComponent::Play()
{
    for (const Ref<Particles>& particles : particleSystems)
        particles->play();
    for (const Ref<ClipPlayer>& animation : animations)
        animation->play();
    isPlaying = true;
}

// Clips are frozen at speed 0 rather than stopped, so they can go on from the same place.
// isPlaying stays true, so a paused effect reports both states.
void VisualEffectComponent::Pause()
{
    for (const Ref<Particles>& particles : particleSystems)
        particles->stop();
    setAnimationSpeed(0);
    isPaused = true;
}

// Also starts an effect that was not playing. Clip speeds become 1, whatever they were before the
// pause.
void VisualEffectComponent::Resume()
{
    if (!isPlaying)
        Play();
    for (const Ref<Particles>& particles : particleSystems)
        particles->play();
    setAnimationSpeed(1);
    isPaused = false;
}

// Leaves the countdown and the finishing flag alone; Initialize() is what sets those.
void VisualEffectComponent::Reset()
{
    for (const Ref<Particles>& particles : particleSystems)
        particles->stop();
    for (const Ref<ClipPlayer>& animation : animations)
        animation->stop();
    isPlaying = false;
    isPaused = false;
}

void VisualEffectComponent::Finish(bool forceDestroyMe)
{
    isPlaying = false;
    // The exchange sets the flag and returns its old value, so only the first call gets past. That
    // matters because update() calls again on each frame after the time is up.
    if (std::exchange(isFinishing, true))
        return;
    if (fadesOutOnFinish)
        FadeOutVfx(false);
    // With a finishTime of 0.5 the object stays, and update() counts the half second down.
    if (finishTime <= 0 || forceDestroyMe)
        DestroyMe();
}

void VisualEffectComponent::FadeOutVfx(bool killParticles)
{
    isPlaying = false;
    for (const Ref<Particles>& particles : particleSystems) {
        // Empty entries are skipped, since onDestroy() can lead here through Finish().
        if (!particles)
            continue;
        particles->stop();
        CommonEffects::setEmissionEnable(particles, false);
        // Without this, particles already alive are left to run out.
        if (killParticles)
            particles->clear();
    }
    for (const Ref<ClipPlayer>& animation : animations) {
        if (animation)
            animation->stop();
    }
}

void VisualEffectComponent::DestroyMe()
{
    // Destroying the object leads to onDestroy() and from there back here; the flag stops a second
    // destroy.
    if (!std::exchange(destroyedThisFrame, true))
        destroy(sceneObject());
}

void VisualEffectComponent::onCreate()
{
    // Both lists must be filled before Initialize(), which reads them for the duration and the
    // render queue.
    particleSystems = componentsInChildren<Particles>();
    animations = componentsInChildren<ClipPlayer>();
    Initialize();
    if (playOnCreate)
        Play();
}

void VisualEffectComponent::update()
{
    if (durationType != EffectDuration::ScriptControlled) {
        timeLeft -= Time::delta();
        if (timeLeft <= 0)
            Finish(false);
    }
    if (isFinishing) {
        // A finish begun just above is counted from this same frame.
        finishTime -= Time::delta();
        if (finishTime <= 0)
            DestroyMe();
    }
}

float VisualEffectComponent::longestPart() const
{
    // With no parts this stays -1, so an Auto effect finishes on its first update. Particles of 2
    // seconds and a clip of 3 give 3.
    float longest = -1;
    for (const Ref<Particles>& particles : particleSystems)
        longest = std::max(longest, particles->duration);
    for (const Ref<ClipPlayer>& animation : animations) {
        if (const Shared<const AnimationClip> clip = animation->clip())
            longest = std::max(longest, clip->length);
    }
    return longest;
}

void VisualEffectComponent::setAnimationSpeed(float speed)
{
    // Reaches every state of each player, not just the clip now playing.
    for (const Ref<ClipPlayer>& animation : animations) {
        for (const Shared<ClipState>& state : animation->states())
            state->speed = speed;
    }
}

} // namespace casino
