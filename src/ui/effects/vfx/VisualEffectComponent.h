#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
class Particles;
} // namespace platform

namespace casino {

/// Plays all the particles and clips below it as one effect, and removes its object when that is over.
class VisualEffectComponent : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VisualEffectComponent>& type);

    enum class EffectDuration { Auto, Timed, ScriptControlled };

    /// Copies the template and plays it. Empty without a template, or if its root is no effect.
    static Ref<VisualEffectComponent> Create(
        const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);
    void Initialize();
    void Play();

    /// The effect's life runs on meanwhile.
    void Pause();
    void Resume();
    void Reset();
    virtual void Finish(bool forceDestroyMe = false);
    virtual void FadeOutVfx(bool killParticles = false);
    void DestroyMe();

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    float Duration() const { return duration; }

    EffectDuration durationType = EffectDuration::Auto;
    float editorSpecifiedDuration = -1;
    bool playOnCreate = false;
    bool fadesOutOnFinish = false;
    /// How long the object lingers after the effect has finished.
    float finishTime = 0;
    Vec3 offset;
    /// Zero keeps the template's own.
    Vec3 scale;
    int renderQueue = -1;

protected:
    void onCreate() override;
    void update() override;

    void onDestroy() override { Finish(true); }

private:
    float longestPart() const;
    void setAnimationSpeed(float speed);

    List<Ref<Particles>> particleSystems;
    List<Ref<ClipPlayer>> animations;
    bool isPlaying = false;
    bool isPaused = false;
    bool isFinishing = false;
    bool destroyedThisFrame = false;
    float duration = -1;
    float timeLeft = 0;
};

ENUM_NAMES(VisualEffectComponent::EffectDuration, Auto, Timed, ScriptControlled);

} // namespace casino
