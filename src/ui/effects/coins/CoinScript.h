#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// One spinning coin with a trail of sparkles, which reward screens fly to the credits display.
class CoinScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CoinScript>& type);

    static Ref<CoinScript> create(const Ref<Transform>& parent, Vec3 worldPosition, Vec3 localOffset);

    /// Makes one turn fewer than the count, or turns for ever if that is negative.
    void spin(int spinCount, float spinTime);
    Routine flyTo(Vec2 position, float time);

    /// To a place in the parent's space.
    Routine flyTo(float x, float y, float time);

    /// The coin vanishes at once, and the object when the last sparkle has.
    void destroy() { StartCoroutine(destroyWhenReady()); }

    Ref<SceneObject> coin;
    Ref<Particles> sparkles;

private:
    void startSpin();
    void spin2();
    void spin3();
    void turnTo(float angle, void (CoinScript::*next)());
    Routine destroyWhenReady();

    static constexpr float REST_ROTATION = 325;

    int m_spinCount = 0;
    float m_spinTime = 0.5f;
};

} // namespace casino
