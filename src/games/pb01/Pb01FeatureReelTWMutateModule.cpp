/*
 * Plays the trigger wild's mapped sound twice, the second time after a delay that the template can
 * set.
 */
#include "games/pb01/Pb01FeatureReelTWMutateModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Pb01FeatureReelTWMutateModule, FeatureReelTWMutateModule);

void Pb01FeatureReelTWMutateModule::describe(Description<Pb01FeatureReelTWMutateModule>& type)
{
    type.field("SECOND_SWORD_SLASH_SOUND_DELAY", &Pb01FeatureReelTWMutateModule::SECOND_SWORD_SLASH_SOUND_DELAY);
}

void Pb01FeatureReelTWMutateModule::playTWAnimSound()
{
    const std::string mapped = Audio::soundMap(TW_ANIM_SOUND_KEY);
    Audio::play(mapped);
    // Started together with the first play, and held back 0.35 seconds unless the template says
    // otherwise.
    Audio::play(mapped, 1, 0, SECOND_SWORD_SLASH_SOUND_DELAY);
}

} // namespace casino
