#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace casino {

/// The effect that lands on a picked item when a sparkle trail arrives there.
struct RevealDefinition {
    static void describe(Description<RevealDefinition>& type);

    Ref<SceneObject> instancedRevealEffect;
    std::string INSTANCED_REVEAL_EFFECT_ANIMATION_NAME;
    std::string INSTANCED_END_REVEAL_EFFECT_ANIMATION_NAME;
    bool SHOULD_USE_POSITION_OFFSET = true;
    Vec3 POSITION_OFFSET;
};

/// A round's pauses between reveals, rollups and round changes, in seconds.
struct RevealDelaysDefintion {
    static void describe(Description<RevealDelaysDefintion>& type);

    float WAIT_TO_ROLLUP = 0;
    float WAIT_TO_CHANGE_MULTIPLIER_TO_CREDITS = 0;
    float WAIT_TO_REVEAL_PICK_DUR = 0;
    /// Before each item that was not picked is shown; a tap shortens it.
    float WAIT_TO_REVEAL_DUR = 0.2f;
    float WAIT_TO_END_GAME_DUR = 1;
    float WAIT_TO_ADVANCE_DUR = 1;
};

/// A trail that flies from one object to another.
struct SparkleTrailDefinition {
    static void describe(Description<SparkleTrailDefinition>& type);

    /// Whether the trail is shown only while it flies.
    bool shouldActivate = true;
    Ref<SceneObject> instancedSparkleTrailByRound;
    std::string INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND;
    std::string INSTANCED_SPARKLE_TRAIL_END_ANIMATION_NAME_BY_ROUND;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    /// Keeps the trail's own depth rather than the targets'.
    bool ignoreZValue = false;
    bool shouldUseMultiplierTextLocationForStart = false;
    bool shouldUseValueTextLocationForEnd = false;
    bool shouldClearParticlesWhenTurnedOff = false;
    float SPARKLE_TRAIL_DUR = 2;
    float SPARKLE_TRAIL_WAIT_1 = 0;
    float SPARKLE_TRAIL_WAIT_2 = 0;
    float POST_TRAIL_PRE_ADD_WAIT = 0;
    Ease easeType = Ease::InCubic;
};

/// Shown for a while after a trail has arrived.
struct PostSparkleTrailEffectsDefinition {
    static void describe(Description<PostSparkleTrailEffectsDefinition>& type);

    Ref<SceneObject> postSparkleTrailEffect;
    float LENGTH_OF_EFFECT = 0;
    std::string animationName;
};

} // namespace casino
