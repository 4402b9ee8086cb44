#pragma once

#include "core/Prelude.h"
#include "media/audio/AudioListController.h"
#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/Ease.h"

namespace casino {

class SceneObjectCacher;

/// Flies a trail of particles to a destination, with sounds, and shows an effect where it arrives.
class ParticleTrailController : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ParticleTrailController>& type);

    enum class ParticleTrailControllerType { Default, Advance, IncreasePicks, Multiplier, Jackpot, Bad, Gameover };

    /// The object's first controller of that type, or else its last of the default type.
    static Ref<ParticleTrailController> getParticleTrailControllerForType(
        const Ref<SceneObject>& object, ParticleTrailControllerType type);

    bool isSetup() const { return static_cast<bool>(particleTrailEffectTemplate); }

    /// From the spawn location, or from where the trail lies if it is not pooled.
    Routine animateParticleTrail(Vec3 toPos, Ref<Transform> parent, GenericIEnumeratorDelegate onArriveCallback = {});
    Routine animateParticleTrail(
        Vec3 fromPos, Vec3 toPos, Ref<Transform> parent, GenericIEnumeratorDelegate onArriveCallback = {});
    void releaseParticleTrailEffects(const Ref<SceneObject>& trail);
    void resetSparkleRotation(const Ref<SceneObject>& sparkle);

    ParticleTrailControllerType particleTrailControllerType = ParticleTrailControllerType::Default;

protected:
    void onCreate() override;

private:
    /// The trail flies in the plane of its template's z.
    Ref<SceneObject> placeTrail(Vec3 fromPos, const Ref<Transform>& parent);
    Routine showArriveEffect(Vec3 destination, Ref<Transform> parent);
    Routine releaseParticleTrailWithDelay(Ref<SceneObject> trail, float seconds);
    Routine releaseTrailArriveEffectWithDelay(Ref<SceneObject> effect, float seconds);

    Ref<SceneObject> particleTrailEffectTemplate;
    /// When false, the template itself flies.
    bool isUsingCachingForTrailEffectTemplate = true;
    Ref<Transform> spawnLocation;
    bool shouldTreatZCoordLikeLocalCoord = false;
    bool pointSparkleAtDestination = false;
    bool isSettingEffectScaleToVector3One = true;

    bool isUsingTime = true;
    float duration = 1;
    float speed = 1;
    float delay = 0;
    Ease easeType = Ease::InCubic;
    float TIME_AFTER_ARRIVE_BEFORE_HIDE = 0;

    bool doesTrailHaveBuiltInArriveEffect = false;
    Ref<SceneObject> particleTrailArriveEffectTemplate;
    std::string TRAIL_ARRIVE_EFFECT_ANIM = "anim";
    float arriveDurOverride = 0;
    bool turnArriveEffectOnAndOff = false;
    bool shouldInstantiateCopyOfArriveEffect = true;
    float TIME_AFTER_ARRIVE_BEFORE_RELEASE = 0;

    AudioListController::AudioInformationList trailStartSounds;
    AudioListController::AudioInformationList trailTravelSounds;
    AudioListController::AudioInformationList trailArriveSounds;

    Shared<SceneObjectCacher> particleTrailEffectCacher;
    Shared<SceneObjectCacher> particleTrailArriveEffectCacher;
    Vec3 particleTrailEffectOriginalPosition;
    Vec3 originalRotation;
};

ENUM_NAMES(ParticleTrailController::ParticleTrailControllerType, Default, Advance, IncreasePicks, Multiplier, Jackpot,
    Bad, Gameover);

} // namespace casino
