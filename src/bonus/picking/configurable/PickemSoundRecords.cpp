/*
 * Registers the fields of a round's sound records: the event sounds, the delays of reveal sounds
 * and the round's own replacement sounds. SoundDefinitions is a list wrapper whose elements are
 * described by SoundDefinition itself. The methods only pair names with members; the rules for
 * when a sound plays are carried by the values and applied elsewhere.
 */
#include "bonus/picking/configurable/PickemSoundRecords.h"

#include "platform/templates/Description.h"

namespace casino {

// Settings and running state are registered side by side: numTries, numPlays and counter are
// members that change during play, so a value given to them here is a starting point and not a
// fixed limit. A copied SoundDefinition carries its own counters, and advancing the copy leaves
// the one in the list where it was.
void SoundDefinition::describe(Description<SoundDefinition>& type)
{
    type.field("playType", &SoundDefinition::playType)
        .field("soundName", &SoundDefinition::soundName)
        .field("musicName", &SoundDefinition::musicName)
        .field("matchName", &SoundDefinition::matchName)
        .field("numTries", &SoundDefinition::numTries)
        .field("numPlays", &SoundDefinition::numPlays)
        .field("counter", &SoundDefinition::counter)
        .field("maxCounter", &SoundDefinition::maxCounter)
        .field("frequency", &SoundDefinition::frequency)
        .field("maxFrequency", &SoundDefinition::maxFrequency)
        .field("percent", &SoundDefinition::percent)
        .field("isCollection", &SoundDefinition::isCollection)
        .field("shouldResetCollection", &SoundDefinition::shouldResetCollection)
        .field("shouldCycleCollection", &SoundDefinition::shouldCycleCollection)
        .field("isLooping", &SoundDefinition::isLooping)
        .field("onlyOnNthPick", &SoundDefinition::onlyOnNthPick)
        .field("onlyOnNthTry", &SoundDefinition::onlyOnNthTry)
        .field("startPlayingOnNthTry", &SoundDefinition::startPlayingOnNthTry)
        .field("keepPlayingUntilNthTry", &SoundDefinition::keepPlayingUntilNthTry)
        .field("delayBeforePlay", &SoundDefinition::delayBeforePlay);
}

void SoundDefinitions::describe(Description<SoundDefinitions>& type)
{
    type.field("sounds", &SoundDefinitions::sounds);
}

// Effects and voice-overs have separate delays, so changing one leaves the other alone. All the
// members are floats that start at 0, meaning no delay, and a name paired with the wrong one would
// compile without complaint.
void SoundDelaysDefinition::describe(Description<SoundDelaysDefinition>& type)
{
    using D = SoundDelaysDefinition;
    type.field("INTRO_VO_SOUND_DELAY", &D::INTRO_VO_SOUND_DELAY)
        .field("PICK_PICKED_SOUND_DELAY", &D::PICK_PICKED_SOUND_DELAY)
        .field("REVEAL_SPECIAL1_SOUND_DELAY", &D::REVEAL_SPECIAL1_SOUND_DELAY)
        .field("REVEAL_SPECIAL2_SOUND_DELAY", &D::REVEAL_SPECIAL2_SOUND_DELAY)
        .field("REVEAL_SPECIAL1_VO_SOUND_DELAY", &D::REVEAL_SPECIAL1_VO_SOUND_DELAY)
        .field("REVEAL_SPECIAL2_VO_SOUND_DELAY", &D::REVEAL_SPECIAL2_VO_SOUND_DELAY)
        .field("REVEAL_CREDITS_SOUND_DELAY", &D::REVEAL_CREDITS_SOUND_DELAY)
        .field("REVEAL_CREDITS_VO_SOUND_DELAY", &D::REVEAL_CREDITS_VO_SOUND_DELAY)
        .field("REVEAL_MULTIPLIER_SOUND_DELAY", &D::REVEAL_MULTIPLIER_SOUND_DELAY)
        .field("REVEAL_MULTIPLIER_VO_SOUND_DELAY", &D::REVEAL_MULTIPLIER_VO_SOUND_DELAY)
        .field("REVEAL_BAD_SOUND_DELAY", &D::REVEAL_BAD_SOUND_DELAY)
        .field("REVEAL_BAD_VO_SOUND_DELAY", &D::REVEAL_BAD_VO_SOUND_DELAY)
        .field("MULTIPLIER_SPARKLE_TRAIL_TRAVEL_SOUND_DELAY", &D::MULTIPLIER_SPARKLE_TRAIL_TRAVEL_SOUND_DELAY)
        .field("MULTIPLIER_SPARKLE_TRAIL_ARRIVE_SOUND_DELAY", &D::MULTIPLIER_SPARKLE_TRAIL_ARRIVE_SOUND_DELAY)
        .field("REVEAL_BAD_SOUND_ROUND_AND_INDEX_DELAY", &D::REVEAL_BAD_SOUND_ROUND_AND_INDEX_DELAY);
}

// The fields form four pairs of a flag and a sound name, for the effect and the voice-over of
// credits and of special1. Flags start false and names empty, so keep both halves of a pair
// registered.
void PickSoundOverrides::describe(Description<PickSoundOverrides>& type)
{
    using O = PickSoundOverrides;
    type.field("SHOULD_RESET_CREDITS_SOUND", &O::SHOULD_RESET_CREDITS_SOUND)
        .field("CREDITS_SOUND_NAME", &O::CREDITS_SOUND_NAME)
        .field("SHOULD_RESET_CREDITS_VO", &O::SHOULD_RESET_CREDITS_VO)
        .field("CREDITS_VO_NAME", &O::CREDITS_VO_NAME)
        .field("SHOULD_RESET_SPECIAL1_SOUND", &O::SHOULD_RESET_SPECIAL1_SOUND)
        .field("SPECIAL1_SOUND_NAME", &O::SPECIAL1_SOUND_NAME)
        .field("SHOULD_RESET_SPECIAL1_VO", &O::SHOULD_RESET_SPECIAL1_VO)
        .field("SPECIAL1_VO_NAME", &O::SPECIAL1_VO_NAME);
}

} // namespace casino
