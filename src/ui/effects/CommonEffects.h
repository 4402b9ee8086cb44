#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Routine.h"

namespace platform {
class Label;
class MeshRenderer;
class Panel;
class Particles;
class Sprite;
} // namespace platform

namespace casino {

/// Small effects that many screens share: pulses, throbs, shakes, fades and the switching of particles.
class CommonEffects {
public:
    /// Swings with the game clock at `speed` radians a second, shifted by `offset` turns.
    static float pulsateBetween(float min, float max, float speed, float offset);
    /// `min` at 0 and at 1, and `max` halfway.
    static float triangleLERP(float val, float min, float max);
    static float inverseTriangleLERP(float val, float min, float max);

    /// To an absolute scale and back.
    static Routine throb(Ref<SceneObject> go, float scale, float duration);
    static Routine throb(Ref<SceneObject> go, Vec3 scale, float duration);
    /// Throbs for ever at a fixed pace. Despite its name, `time` is the z scale of the peak.
    static void throbLoop(const Ref<SceneObject>& gameObject, float maxScale, float time);
    /// Runs until it is stopped, and leaves the objects turned as they then are.
    static Routine shakeScreen(List<Ref<SceneObject>> objectsToShake, float YRot, float ZRot);
    /// Rises from zero at a rate that would reach 1 in `duration`, and stops at the target.
    static Routine fadeSpritesAndText(Ref<SceneObject> parentObject, float targetAlpha, float duration);

    static void playAllParticleSystemsOnObject(const Ref<SceneObject>& obj);
    static void stopAllParticleSystemsOnObject(const Ref<SceneObject>& obj);
    static void stopAllVisualEffectsOnObject(const Ref<SceneObject>& obj);
    static bool isParticleSystemAlive(const Ref<SceneObject>& go, bool includeChildren);
    static void setEmissionEnable(const Ref<Particles>& ps, bool enable);
    static void setEmissionRate(const Ref<Particles>& ps, float rate);

    /// Each call adds another component, which then runs by itself.
    static void addUIPanelReduceAlphaEffect(
        const Ref<Panel>& panel, float speedOfDecline, float valueToReduceTo, bool oscillateEffect);
    static void addToGreyEffect(const Ref<MeshRenderer>& materialWithHue, float startingValue, float speedOfDecline);
    static void addOscillateTextColorEffect(const Ref<Label>& label, List<Color> colors, float speedOfOscillation);
    static void addOscillateSpriteColorEffect(const Ref<Sprite>& sprite, List<Color> colors, float speedOfOscillation);
    static void addOscillateParticleColorEffect(const Ref<Particles>& passedParticles, Color leftColor,
        Color rightColor, float startingValue, float speedOfOscillation, int initialDirection);
};

} // namespace casino
