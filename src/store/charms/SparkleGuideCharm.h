#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// A sparkle that flies from the charm meter's burst to the inbox button, leaving a trail.
class SparkleGuideCharm : public RuxoCoroutineBehaviour {
public:
    static constexpr float LIFETIME = 0.5f;
    static constexpr float DEPTHZ = 0.1f;
    static constexpr float DIETIME = 0.3f;

    static void describe(Description<SparkleGuideCharm>& type);

    /// Starts the flight to a point of the viewport; `parentTransform` is the burst, which goes once it lands.
    void init(Vec3 targetPosition, Ref<Transform> parentTransform);
    void generateParticle();
    void destroy(Ref<Transform> parent);

    Ref<SceneObject> sparkle;
    Ref<SceneObject> particle;
    float timeOfShoot = 0;
    float timeOfShootTerm = 0.2f;

private:
    void arrived();

    Ref<Transform> burst;
};

} // namespace casino
