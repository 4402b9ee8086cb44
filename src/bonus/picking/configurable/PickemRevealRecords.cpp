/*
 * Registers the fields of the records that time and place a round's reveals: landing effects,
 * pauses, sparkle trails and what follows a trail. The four describe methods are independent and
 * hold no state. The values that apply when a field is left unset are the member initializers in
 * the header.
 */
#include "bonus/picking/configurable/PickemRevealRecords.h"

#include "platform/templates/Description.h"

namespace casino {

void RevealDefinition::describe(Description<RevealDefinition>& type)
{
    using R = RevealDefinition;
    type.field("instancedRevealEffect", &R::instancedRevealEffect)
        .field("INSTANCED_REVEAL_EFFECT_ANIMATION_NAME", &R::INSTANCED_REVEAL_EFFECT_ANIMATION_NAME)
        .field("INSTANCED_END_REVEAL_EFFECT_ANIMATION_NAME", &R::INSTANCED_END_REVEAL_EFFECT_ANIMATION_NAME)
        .field("SHOULD_USE_POSITION_OFFSET", &R::SHOULD_USE_POSITION_OFFSET)
        .field("POSITION_OFFSET", &R::POSITION_OFFSET);
}

// The defaults are not all zero: the two pauses before ending and advancing start at 1 second, and
// the one before each unpicked item at 0.2, so five such items add 1 second when nobody taps.
void RevealDelaysDefintion::describe(Description<RevealDelaysDefintion>& type)
{
    using R = RevealDelaysDefintion;
    type.field("WAIT_TO_ROLLUP", &R::WAIT_TO_ROLLUP)
        .field("WAIT_TO_CHANGE_MULTIPLIER_TO_CREDITS", &R::WAIT_TO_CHANGE_MULTIPLIER_TO_CREDITS)
        .field("WAIT_TO_REVEAL_PICK_DUR", &R::WAIT_TO_REVEAL_PICK_DUR)
        .field("WAIT_TO_REVEAL_DUR", &R::WAIT_TO_REVEAL_DUR)
        .field("WAIT_TO_END_GAME_DUR", &R::WAIT_TO_END_GAME_DUR)
        .field("WAIT_TO_ADVANCE_DUR", &R::WAIT_TO_ADVANCE_DUR);
}

// The defaults give a flight of 2 seconds with a cubic ease-in, which covers one eighth of the way
// in the first second (0.5 cubed) and the rest in the other. The waits around the flight start at
// 0.
void SparkleTrailDefinition::describe(Description<SparkleTrailDefinition>& type)
{
    using S = SparkleTrailDefinition;
    type.field("shouldActivate", &S::shouldActivate)
        .field("instancedSparkleTrailByRound", &S::instancedSparkleTrailByRound)
        .field("INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND", &S::INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND)
        .field("INSTANCED_SPARKLE_TRAIL_END_ANIMATION_NAME_BY_ROUND",
            &S::INSTANCED_SPARKLE_TRAIL_END_ANIMATION_NAME_BY_ROUND)
        .field("startPos", &S::startPos)
        .field("endPos", &S::endPos)
        .field("ignoreZValue", &S::ignoreZValue)
        .field("shouldUseMultiplierTextLocationForStart", &S::shouldUseMultiplierTextLocationForStart)
        .field("shouldUseValueTextLocationForEnd", &S::shouldUseValueTextLocationForEnd)
        .field("shouldClearParticlesWhenTurnedOff", &S::shouldClearParticlesWhenTurnedOff)
        .field("SPARKLE_TRAIL_DUR", &S::SPARKLE_TRAIL_DUR)
        .field("SPARKLE_TRAIL_WAIT_1", &S::SPARKLE_TRAIL_WAIT_1)
        .field("SPARKLE_TRAIL_WAIT_2", &S::SPARKLE_TRAIL_WAIT_2)
        .field("POST_TRAIL_PRE_ADD_WAIT", &S::POST_TRAIL_PRE_ADD_WAIT)
        .field("easeType", &S::easeType);
}

// LENGTH_OF_EFFECT starts at 0, so an effect needs a length of its own to stay in view.
void PostSparkleTrailEffectsDefinition::describe(Description<PostSparkleTrailEffectsDefinition>& type)
{
    using P = PostSparkleTrailEffectsDefinition;
    type.field("postSparkleTrailEffect", &P::postSparkleTrailEffect)
        .field("LENGTH_OF_EFFECT", &P::LENGTH_OF_EFFECT)
        .field("animationName", &P::animationName);
}

} // namespace casino
